"""Helpers shared by the content tools: scene-object nodes and the repo's JSON layout."""
import json


def node(name, position=None, components=None, children=None, rotation=None, scale=None, **extra):
    """One object of a template: name, pose, components and children, as the loader reads it."""
    out = {"name": name}
    if position is not None:
        out["position"] = [round(v, 3) for v in position]
    if rotation is not None:
        out["rotation"] = [round(v, 3) for v in rotation]
    if scale is not None:
        out["scale"] = [round(v, 3) for v in scale]
    out.update(extra)
    if components:
        out["components"] = components
    if children:
        out["children"] = children
    return out


def instance(path, name, position, rotation=None):
    """A nested template placed in another one."""
    out = {"instance": path, "name": name, "position": [round(v, 3) for v in position]}
    if rotation is not None:
        out["rotation"] = [round(v, 3) for v in rotation]
    return out


def mesh(kind, color, shadows=True, lit=True, **measures):
    """A MeshRenderer of a stock shape."""
    shape = {"kind": kind}
    shape.update(measures)
    material = {"color": color}
    if not lit:
        material["lit"] = False
    out = {"type": "MeshRenderer", "mesh": shape, "material": material}
    if not shadows:
        out["castShadows"] = False
    return out


def flat(value):
    """A scalar, or a list of scalars."""
    return not isinstance(value, (dict, list)) or all(not isinstance(v, (dict, list)) for v in value)


def dump(value, indent=0, width=100):
    """JSON with two-space indentation; short lists of numbers and short records of plain
    values are kept on one line."""
    pad = "  " * indent
    if isinstance(value, dict):
        if not value:
            return "{}"
        if all(flat(v) for v in value.values()):
            one_line = "{ " + ", ".join(f"{json.dumps(k)}: {dump(v)}" for k, v in value.items()) + " }"
            if len(one_line) + len(pad) <= width:
                return one_line
        items = [f'{pad}  {json.dumps(k)}: {dump(v, indent + 1)}' for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        if not value:
            return "[]"
        if all(not isinstance(v, (dict, list)) for v in value):
            return "[" + ", ".join(json.dumps(v) for v in value) + "]"
        items = [pad + "  " + dump(v, indent + 1) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(value)


def write(path, value):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(dump(value) + "\n")
