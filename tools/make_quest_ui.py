#!/usr/bin/env python3
"""Writes the quest module's screen content under assets/Quests: the row templates
"AchievementItem" and "DailyItem", the two windows, the notification pop-up, their animator
controllers and the icon atlas. Layout is in canvas units of the 1080 x 1920 reference
resolution. Run it again after changing the look; the files it writes are plain designer
templates and load without it."""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'assets', 'Quests')

INK = '#2A2D4F'
MUTED = '#7A80A0'
CARD = '#FFFFFF'
CARD_SHADOW = '#D3D8EE'
DONE_CARD = '#E7F8ED'
BAR = '#E2E6F5'
BAR_FILL = '#FFB52E'
BAR_DONE = '#4CC870'
GREEN = '#34C46A'
GREEN_DARK = '#23994F'
GREY = '#DDE1EC'
GREY_DARK = '#C2C7D8'
GREY_TEXT = '#9AA0B8'
PANEL = '#F4F6FF'


def write(path, document):
    file = os.path.join(ROOT, path + '.json')
    os.makedirs(os.path.dirname(file), exist_ok=True)
    with open(file, 'w') as out:
        out.write(json.dumps(document, indent=2) + '\n')
    print('wrote', os.path.relpath(file, os.path.join(ROOT, '..', '..')))


def rect(anchor_min=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100)):
    return {'type': 'RectTransform', 'anchorMin': list(anchor_min),
            'anchorMax': list(anchor_max or anchor_min), 'pivot': list(pivot),
            'anchoredPosition': list(pos), 'sizeDelta': list(size)}


def stretch(left=0, right=0, top=0, bottom=0):
    """Fills the parent, inset by the given margins."""
    return rect((0, 0), (1, 1), (0.5, 0.5), ((left - right) / 2, (bottom - top) / 2),
                (-(left + right), -(top + bottom)))


def node(name, transform, components=(), children=(), active=True):
    made = {'name': name, 'transform': transform}
    if not active:
        made['active'] = False
    if components:
        made['components'] = list(components)
    if children:
        made['children'] = list(children)
    return made


def image(color, shape='RoundedRectangle', radius=24, raycast=False, sprite=None):
    made = {'type': 'Image', 'color': color, 'raycastTarget': raycast}
    if sprite:
        made.update({'atlas': 'Quests/UI/QuestIcons', 'spriteName': sprite})
    else:
        made['shape'] = shape
        if shape == 'RoundedRectangle':
            made['cornerRadius'] = radius
    return made


def text(content, size, color=INK, align='MiddleCenter', bold=False, wrap=True):
    return {'type': 'Text', 'text': content, 'fontSize': size, 'color': color, 'alignment': align,
            'bold': bold, 'wrap': wrap, 'raycastTarget': False}


def icon(name, sprite, transform, color='#FFFFFF', currency=False, active=True):
    components = [image(color, sprite=sprite)]
    if currency:
        components.append({'type': 'CurrencyIcon', 'atlas': 'Quests/UI/QuestIcons'})
    return node(name, transform, components, active=active)


def label(name, content, size, color=INK, align='MiddleCenter', bold=False, transform=None,
          active=True):
    return node(name, transform or stretch(), [text(content, size, color, align, bold)],
                active=active)


def card(name, transform, color, shadow, radius, depth=8, raycast=False, children=(),
         components=(), active=True):
    """A rounded face over a darker copy of itself `depth` units lower."""
    return node(name, transform, list(components), [
        node('Shadow', rect((0, 0), (1, 1), (0.5, 0.5), (0, -depth), (0, 0)),
             [image(shadow, radius=radius)]),
        node('Face', stretch(), [image(color, radius=radius, raycast=raycast)]),
        *children], active=active)


def button(name, transform, caption, face, shadow, caption_color='#FFFFFF', clickable=True,
           active=True, size=40):
    """A pressable pill: its face lifts over its shadow and tints when pressed."""
    components = [{'type': 'Button', 'targetGraphic': None}] if clickable else []
    made = card(name, transform, face, shadow, 34, 8, raycast=clickable, components=components,
                active=active, children=[label('Label', caption, size, caption_color, bold=True)])
    return made


def bind_button(made, path):
    made['components'][0]['targetGraphic'] = path + '/Face'
    return made


def bar(name, path, width, fill, active=True, height=46):
    """A progress bar: its fill grows from the left inside an inset mask, with a count over it.
    The inset keeps a fill drawn past full (its end cut square by the mask) inside the bar's
    rounded ends."""
    inset = 5
    inner = (width - 2 * inset, height - 2 * inset)
    return node(name, rect((0, 0), (0, 0), (0, 0), (0, 0), (width, height)), [
        image(BAR, radius=16),
        {'type': 'MaskableProgress', 'FullSize': path + '/Mask', 'Filler': path + '/Mask/Fill',
         'ScoreLabel': path + '/Label'}], [
        node('Mask', stretch(inset, inset, inset, inset), [{'type': 'RectMask2D'}], [
            node('Fill', rect((0, 0.5), (0, 0.5), (0, 0.5), (0, 0), inner),
                 [image(fill, radius=16 - inset)])]),
        label('Label', '0/0', 28, INK, bold=True)], active=active)


def placed(made, transform):
    made['transform'] = transform
    return made


# Rows ------------------------------------------------------------------------------------------

ROW_WIDTH = 900
RIGHT_COLUMN = 230


def reward_group(coin_names, text_names):
    """The reward's currency icon and amount, above the claim button."""
    enabled_icon, disabled_icon = coin_names
    enabled_text, disabled_text = text_names
    children = [
        icon(enabled_icon, 'coins', rect((0, 0.5), (0, 0.5), (0, 0.5), (34, 0), (64, 64)),
             currency=True),
        icon(disabled_icon, 'coins', rect((0, 0.5), (0, 0.5), (0, 0.5), (34, 0), (64, 64)),
             color='#C9CCD8', currency=True, active=False),
        label(enabled_text, '0', 44, INK, 'MiddleLeft', True,
              rect((0, 0.5), (0, 0.5), (0, 0.5), (108, 0), (120, 64)))]
    if disabled_text:
        children.append(label(disabled_text, '0', 44, GREY_TEXT, 'MiddleLeft', True,
                              rect((0, 0.5), (0, 0.5), (0, 0.5), (108, 0), (120, 64)),
                              active=False))
    return node('Reward', rect((1, 1), (1, 1), (1, 1), (-28, -26), (RIGHT_COLUMN, 64)),
                children=children)


def claim_buttons(row_path, bottom=30):
    place = rect((1, 0), (1, 0), (1, 0), (-28, bottom), (RIGHT_COLUMN, 96))
    claim = bind_button(button('ClaimButton', place, 'CLAIM', GREEN, GREEN_DARK),
                        row_path + 'ClaimButton')
    disabled = button('DisabledClaimButton', dict(place), 'CLAIM', GREY, GREY_DARK, GREY_TEXT,
                      clickable=False)
    return [claim, disabled]


def row_card(height, badge_sprite, badge_color):
    return [
        node('Shadow', rect((0, 0), (1, 1), (0.5, 0.5), (0, -8), (0, 0)),
             [image(CARD_SHADOW, radius=40)]),
        node('Background', stretch(), [image(CARD, radius=40, raycast=True)]),
        node('DisabledBackground', stretch(), [image(DONE_CARD, radius=40)], active=False),
        node('Badge', rect((0, 0.5), (0, 0.5), (0, 0.5), (28, 0), (140, 140)),
             [image(badge_color, shape='Circle')],
             [icon('Icon', badge_sprite, rect(size=(96, 96)))])]


def achievement_item():
    height = 230
    content = row_card(height, 'trophy', '#FFF1D6') + [
        label('Description', 'Knock down 10 pins', 35, INK, 'UpperLeft', True,
              rect((0, 1), (0, 1), (0, 1), (196, -30), (440, 100))),
        placed(bar('ProgressBar', 'ProgressBar', 430, BAR_FILL),
               rect((0, 0), (0, 0), (0, 0), (196, 36), (430, 46))),
        placed(bar('DisabledProgressBar', 'DisabledProgressBar', 430, BAR_DONE, active=False),
               rect((0, 0), (0, 0), (0, 0), (196, 36), (430, 46))),
        reward_group(('CoinIcon', 'DisabledCoinIcon'), ('RewardText', None)),
        *claim_buttons(''),
        icon('CompleteMarker', 'check', rect((1, 0), (1, 0), (0.5, 0), (-143, 26), (104, 104)),
             active=False)]
    reward_paths = 'Reward/'
    template = node('AchievementItem', rect((0.5, 1), (0.5, 1), (0.5, 1), (0, 0),
                                            (ROW_WIDTH, height)),
                    [{'type': 'AchievementItem',
                      '_description': 'Description',
                      '_progressBar': 'ProgressBar',
                      '_completeAchievementRoot': 'CompleteMarker',
                      '_rewardText': reward_paths + 'RewardText',
                      '_claimButton': 'ClaimButton',
                      '_disabledClaimButton': 'DisabledClaimButton',
                      '_disabledProgressBar': 'DisabledProgressBar',
                      '_disabledCoinIcon': reward_paths + 'DisabledCoinIcon',
                      '_disabledBackground': 'DisabledBackground',
                      '_coinIcon': reward_paths + 'CoinIcon'}], content)
    write('AchievementItem', {'template': template})


def daily_item():
    height = 210
    content = row_card(height, 'calendar', '#E4F1FF') + [
        label('Description', 'Knock down 15 pins', 35, INK, 'UpperLeft', True,
              rect((0, 1), (0, 1), (0, 1), (196, -26), (440, 96))),
        placed(bar('ProgressBar', 'ProgressBar', 430, BAR_FILL),
               rect((0, 0), (0, 0), (0, 0), (196, 30), (430, 46))),
        placed(bar('DisabledProgressBar', 'DisabledProgressBar', 430, BAR_DONE, active=False),
               rect((0, 0), (0, 0), (0, 0), (196, 30), (430, 46))),
        reward_group(('EnabledCoinIcon', 'DisabledCoinIcon'), ('RewardText', None)),
        *claim_buttons('', bottom=22),
        icon('Check', 'check', rect((1, 0), (1, 0), (0.5, 0), (-143, 18), (100, 100)),
             active=False)]
    template = node('DailyItem', rect((0.5, 1), (0.5, 1), (0.5, 1), (0, 0), (ROW_WIDTH, height)),
                    [{'type': 'DailyQuestItem',
                      '_description': 'Description',
                      '_progressBar': 'ProgressBar',
                      '_rewardText': 'Reward/RewardText',
                      '_claimButton': 'ClaimButton',
                      '_checkRoot': 'Check',
                      '_disabledProgressBar': 'DisabledProgressBar',
                      '_disabledClaimButton': 'DisabledClaimButton',
                      '_enabledCoinIcon': 'Reward/EnabledCoinIcon',
                      '_disabledCoinIcon': 'Reward/DisabledCoinIcon',
                      '_disabledBackground': 'DisabledBackground'}], content)
    write('DailyItem', {'template': template})


# Windows ---------------------------------------------------------------------------------------

PANEL_SIZE = (980, 1560)
HEADER_HEIGHT = 190


def header(title, sprite, color, shade):
    return node('Header', rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, HEADER_HEIGHT)), children=[
        node('Band', stretch(), [image(color, radius=56)]),
        node('Square', rect((0, 0), (1, 0), (0.5, 0), (0, 0), (0, 70)),
             [image(color, shape='Rectangle')]),
        node('Rule', rect((0, 0), (1, 0), (0.5, 1), (0, 0), (0, 8)),
             [image(shade, shape='Rectangle')]),
        icon('Icon', sprite, rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (-330, 4), (112, 112))),
        label('Title', title, 66, '#FFFFFF', 'MiddleCenter', True,
              rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (50, 4), (640, 120)))])


def close_button():
    place = rect((1, 1), (1, 1), (0.5, 0.5), (-82, -HEADER_HEIGHT / 2), (104, 104))
    made = node('Close', place, [{'type': 'Button', 'targetGraphic': 'Root/Panel/Close/Face'}], [
        node('Shadow', rect((0, 0), (1, 1), (0.5, 0.5), (0, -7), (0, 0)),
             [image('#C9344A', shape='Circle')]),
        node('Face', stretch(), [image('#FF5C6C', shape='Circle', raycast=True)]),
        label('Label', '\u2715', 54, '#FFFFFF', bold=True)])
    return made


def scroll(path, left, right, top, bottom):
    return node('Scroll', stretch(left, right, top, bottom),
                [{'type': 'ScrollRect', 'content': path + '/Viewport/Content',
                  'viewport': path + '/Viewport', 'vertical': True, 'horizontal': False}], [
        node('Viewport', stretch(), [image('#FFFFFF00', shape='Rectangle', raycast=True),
                                     {'type': 'RectMask2D'}], [
            node('Content', rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 0)), [
                {'type': 'VerticalLayoutGroup', 'spacing': 26,
                 'padding': {'left': 10, 'right': 10, 'top': 12, 'bottom': 24},
                 'childControlWidth': True},
                {'type': 'ContentSizeFitter'}])])])


def window(name, component, panel_children, sorting=10):
    root = node('Root', stretch(), [{'type': 'CanvasGroup', 'alpha': 0}], [
        node('Dim', stretch(), [image('#0B1033B0', shape='Rectangle', raycast=True)]),
        node('Panel', rect(size=PANEL_SIZE, pos=(0, -30)), children=[
            node('Shadow', rect((0, 0), (1, 1), (0.5, 0.5), (0, -16), (0, 0)),
                 [image('#05082A80', radius=56)]),
            node('Body', stretch(), [image(PANEL, radius=56, raycast=True)]),
            *panel_children])], active=False)
    template = node(name, stretch(), [
        {'type': 'Canvas', 'referenceResolution': [1080, 1920], 'sortingOrder': sorting},
        {'type': 'Animator', 'controller': 'Quests/UI/WindowAnimator'},
        component], [root])
    write('UI/' + name, {'template': template})


def achievements_window():
    window('AchievementsWindow', {
        'type': 'AchievementsWindow', '_animator': '.', 'Root': 'Root',
        '_achievementsRect': 'Root/Panel/Scroll', '_backButton': 'Root/Panel/Close'}, [
        header('ACHIEVEMENTS', 'trophy', '#5B5FEF', '#474BD6'),
        close_button(),
        scroll('Root/Panel/Scroll', 30, 30, HEADER_HEIGHT + 30, 40)])


def bonus_panel(path):
    place = rect((0, 0), (1, 0), (0.5, 0), (0, 40), (-60, 330))
    claim_place = rect((1, 0), (1, 0), (1, 0), (-28, 34), (RIGHT_COLUMN, 96))
    children = [
        node('Shadow', rect((0, 0), (1, 1), (0.5, 0.5), (0, -8), (0, 0)),
             [image('#EBC98E', radius=44)]),
        node('Background', stretch(), [image('#FFF3DC', radius=44, raycast=True)]),
        node('DisabledBackground', stretch(), [image(DONE_CARD, radius=44)], active=False),
        icon('Gift', 'gift', rect((0, 0.5), (0, 0.5), (0, 0.5), (30, 10), (160, 160))),
        node('EnabledHeader', rect((0, 1), (0, 1), (0, 1), (214, -34), (440, 130)), children=[
            label('Title', 'DAILY BONUS', 40, '#C4661A', 'UpperLeft', True,
                  rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 56))),
            label('Hint', 'Complete every quest of the day', 30, MUTED, 'UpperLeft', False,
                  rect((0, 1), (1, 1), (0.5, 1), (0, -62), (0, 76)))]),
        node('DisabledHeader', rect((0, 1), (0, 1), (0, 1), (214, -34), (440, 130)), children=[
            label('Title', 'BONUS COLLECTED', 40, '#2E9E5B', 'UpperLeft', True,
                  rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 56))),
            label('Hint', 'New quests and a new bonus tomorrow', 30, MUTED,
                  'UpperLeft', False, rect((0, 1), (1, 1), (0.5, 1), (0, -62), (0, 76)))],
             active=False),
        placed(bar('ProgressBar', path + '/ProgressBar', 420, BAR_FILL),
               rect((0, 0), (0, 0), (0, 0), (214, 40), (420, 46))),
        placed(bar('DisabledProgressBar', path + '/DisabledProgressBar', 420, BAR_DONE,
                   active=False), rect((0, 0), (0, 0), (0, 0), (214, 40), (420, 46))),
        node('Reward', rect((1, 1), (1, 1), (1, 1), (-28, -30), (RIGHT_COLUMN, 64)), children=[
            icon('EnabledCoins', 'coins', rect((0, 0.5), (0, 0.5), (0, 0.5), (34, 0), (64, 64)),
                 currency=True),
            icon('DisabledCoins', 'coins', rect((0, 0.5), (0, 0.5), (0, 0.5), (34, 0), (64, 64)),
                 color='#C9CCD8', currency=True, active=False),
            label('RewardText', '0', 44, INK, 'MiddleLeft', True,
                  rect((0, 0.5), (0, 0.5), (0, 0.5), (108, 0), (120, 64))),
            label('DisabledRewardText', '0', 44, GREY_TEXT, 'MiddleLeft', True,
                  rect((0, 0.5), (0, 0.5), (0, 0.5), (108, 0), (120, 64)), active=False)]),
        bind_button(button('ClaimButton', claim_place, 'CLAIM', '#FF9A2E', '#D9741A'),
                    path + '/ClaimButton'),
        button('DisabledClaimButton', dict(claim_place), 'CLAIM', GREY, GREY_DARK, GREY_TEXT,
               clickable=False),
        icon('CheckMark', 'check', rect((1, 0), (1, 0), (0.5, 0), (-143, 30), (104, 104)),
             active=False)]
    reward = path + '/Reward/'
    return node('Bonus', place, [{
        'type': 'ExtraRewardContainer', '_claimButton': path + '/ClaimButton',
        '_rewardText': reward + 'RewardText', '_progressBar': path + '/ProgressBar',
        '_disabledProgressBar': path + '/DisabledProgressBar', '_checkMark': path + '/CheckMark',
        '_disabledCoins': reward + 'DisabledCoins', '_enabledCoins': reward + 'EnabledCoins',
        '_enabledHeader': path + '/EnabledHeader', '_disabledHeader': path + '/DisabledHeader',
        '_disabledRewardText': reward + 'DisabledRewardText',
        '_disabledClaimButton': path + '/DisabledClaimButton',
        '_disabledBackground': path + '/DisabledBackground'}], children)


def daily_window():
    timer_top = HEADER_HEIGHT + 28
    window('DailyQuestWindow', {
        'type': 'DailyQuestWindow', '_animator': '.', 'Root': 'Root',
        '_tasksRect': 'Root/Panel/Scroll', '_backButton': 'Root/Panel/Close',
        '_missionsResetButton': None, '_timerText': 'Root/Panel/Countdown/Timer',
        '_extraRewardContainer': 'Root/Panel/Bonus',
        '_moneyIcon': 'Root/Panel/Bonus/Reward/EnabledCoins'}, [
        header('DAILY QUESTS', 'calendar', '#FF8A3D', '#E5702A'),
        close_button(),
        node('Countdown', rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -timer_top), (620, 84)),
             [image('#E4E8F8', radius=42)], [
            label('Caption', 'NEW QUESTS IN', 32, MUTED, 'MiddleRight', True,
                  rect((0, 0), (0.58, 1), (0.5, 0.5), (0, 0), (0, 0))),
            label('Timer', '00:00:00', 44, INK, 'MiddleLeft', True,
                  rect((0.62, 0), (1, 1), (0.5, 0.5), (0, 0), (0, 0)))]),
        scroll('Root/Panel/Scroll', 30, 30, timer_top + 110, 400),
        bonus_panel('Root/Panel/Bonus')])


# Notification ----------------------------------------------------------------------------------

def notification():
    banner = node('Banner', rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -40), (980, 210)), [
        {'type': 'CanvasGroup', 'alpha': 0, 'interactable': False, 'blocksRaycasts': False}], [
        node('Shadow', rect((0, 0), (1, 1), (0.5, 0.5), (0, -10), (0, 0)),
             [image('#05082A66', radius=52)]),
        node('Border', stretch(), [image('#FFC83D', radius=52)]),
        node('Body', stretch(6, 6, 6, 6), [image('#2B2F72', radius=46)]),
        node('IconBack', rect((0, 0.5), (0, 0.5), (0, 0.5), (34, 0), (150, 150)),
             [image('#3C419A', shape='Circle')]),
        icon('AchievementIcon', 'trophy', rect((0, 0.5), (0, 0.5), (0.5, 0.5), (109, 0),
                                                (110, 110))),
        icon('DailyIcon', 'calendar', rect((0, 0.5), (0, 0.5), (0.5, 0.5), (109, 0), (110, 110)),
             active=False),
        label('Header', 'ACHIEVEMENT UNLOCKED', 40, '#FFC83D', 'UpperLeft', True,
              rect((0, 1), (1, 1), (0, 1), (210, -34), (-250, 56))),
        label('Description', '', 38, '#FFFFFF', 'UpperLeft', False,
              rect((0, 1), (1, 1), (0, 1), (210, -100), (-250, 90)))])
    template = node('QuestNotification', stretch(), [
        {'type': 'Canvas', 'referenceResolution': [1080, 1920], 'sortingOrder': 30},
        {'type': 'Animator', 'controller': 'Quests/UI/NotificationAnimator'},
        {'type': 'QuestNotificationView', '_description': 'Banner/Description',
         '_animator': '.', '_header': 'Banner/Header', '_dailyIcon': 'Banner/DailyIcon',
         '_achievementIcon': 'Banner/AchievementIcon'}], [banner])
    write('UI/QuestNotification', {'template': template})


# Animators and icons ---------------------------------------------------------------------------

def keys(*pairs):
    return [{'time': t, 'value': v} for t, v in pairs]


def controller(path, clips, states):
    write(path, {'type': 'AnimatorController', 'clips': clips, 'layers': [
        {'name': 'Base', 'defaultState': 'Empty',
         'states': [{'name': 'Empty', 'clip': ''}] + [{'name': s, 'clip': s} for s in states]}]})


def animators():
    pop = lambda *pairs: [{'time': t, 'value': [v, v, 1]} for t, v in pairs]
    controller('UI/WindowAnimator', [
        {'name': 'Appear', 'length': 0.3, 'tracks': [
            {'path': 'Root', 'alpha': keys((0, 0), (0.18, 1))},
            {'path': 'Root/Panel', 'scale': pop((0, 0.86), (0.2, 1.03), (0.3, 1))}]},
        {'name': 'Disappear', 'length': 0.2, 'tracks': [
            {'path': 'Root', 'alpha': keys((0, 1), (0.2, 0))},
            {'path': 'Root/Panel', 'scale': pop((0, 1), (0.2, 0.9))}]}], ['Appear', 'Disappear'])
    # The banner hangs by its top edge 40 units below the canvas's top: 920 units above the
    # canvas centre when shown, 1200 (out of sight) when not.
    shown, hidden = 920, 1200
    slide = lambda *pairs: [{'time': t, 'value': [0, y, 0]} for t, y in pairs]
    controller('UI/NotificationAnimator', [
        {'name': 'Appear', 'length': 2.6, 'tracks': [
            {'path': 'Banner', 'alpha': keys((0, 0), (0.15, 1), (2.3, 1), (2.6, 0)),
             'position': slide((0, hidden), (0.28, shown - 18), (0.4, shown), (2.3, shown),
                               (2.6, hidden))}]}], ['Appear'])


def atlas():
    names = ['coins', 'keys', 'trophy', 'calendar', 'check', 'gift', 'star']
    write('UI/QuestIcons', {'type': 'SpriteAtlas', 'sprites': [
        {'name': name, 'file': 'Quests/Icons/%s.png' % name} for name in names]})


def main():
    atlas()
    animators()
    achievement_item()
    daily_item()
    achievements_window()
    daily_window()
    notification()


if __name__ == '__main__':
    main()
