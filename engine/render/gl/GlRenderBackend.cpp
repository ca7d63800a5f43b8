/*
 * Draws each frame with OpenGL: first every enabled camera that has a target texture, then the
 * main camera into the window's off-screen picture, with the interface on top. Each scene puts its
 * surfaces into one instance buffer, split into shadow, opaque and blended ranges of batches that
 * the later passes walk by index. The passes depend on their order: shadows, opaque surfaces, sky,
 * blended surfaces, then particles and trails. They share remembered GL state (the bound vertex
 * array, the last batch's texture and lighting), which has to be reset whenever something else
 * changes that state. Everything here needs a current GL context.
 */
#include "engine/render/gl/GlRenderBackend.h"

#include <algorithm>
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <tuple>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/gl/GlShaderSources.h"

namespace Engine {

namespace {

// The units must not overlap: global textures are numbered from 4 upwards, so they cannot displace
// the surface texture or the shadow map.
constexpr int MainTextureUnit = 0;
constexpr int ShadowTextureUnit = 1;
constexpr int FirstGlobalTextureUnit = 4;

// The filter settings become compile-time constants of the shader. At least one tap is written
// even for a setting of 0, and the fixed four decimals turn a spacing of 2 into "2.0000", which
// GLSL reads as a float.
std::string SurfaceDefinesFor(const RenderQuality& quality, bool grading) {
    return fmt::format(
        "#define SHADOW_FILTER_TAPS {}\n#define SHADOW_FILTER_SPACING {:.4f}\n"
        "#define COLOR_GRADING {}\n",
        std::max(1, quality.shadowFilterTaps), quality.shadowFilterSpacing, grading ? 1 : 0);
}

}  // namespace

// Members initialise in declaration order, so `quality_` has to stay declared ahead of
// `shadowMap_`, which takes its size from it. The `quality` parameter is moved from by then; read
// only the member.
GlRenderBackend::GlRenderBackend(std::shared_ptr<const void> context, RenderQuality quality)
    : context_(std::move(context)),
      quality_(std::move(quality)),
      shadow_(GlShaderSources::ShadowVertex, GlShaderSources::ShadowFragment, "shadow"),
      sky_(GlShaderSources::SkyVertex, GlShaderSources::SkyFragment, "sky"),
      shadowMap_(quality_.shadowMapSize) {
    // Holds no attributes; the sky draw binds it because core GL refuses to draw without a vertex
    // array.
    glGenVertexArrays(1, &emptyVertexArray_);
    // Cool tints keep shade readable and colourful when a scene sets no light settings.
    fallbacks_.SetColor("_ShadowColor", {0.58f, 0.62f, 0.80f, 1.0f});
    fallbacks_.SetColor("_SelfShadowColor", {0.70f, 0.73f, 0.88f, 1.0f});
    fallbacks_.SetColor("_FogColor", {0.78f, 0.90f, 1.0f, 1.0f});
    fallbacks_.SetFloat("_FogStart", 30.0f);
    fallbacks_.SetFloat("_FogLength", 60.0f);
    // Off by default, so `WantsGrading` picks the plain shader until a scene sets this value
    // itself.
    fallbacks_.SetInt("_CustomLut", 0);
    fallbacks_.SetInt("_LutColors", 32);
    // Compiles the plain variant up front and makes `surface_` valid from the start; the graded
    // one waits for the first scene that asks for it.
    surface_ = &SurfaceProgram(false);
}

// Slot 0 is the plain shader and slot 1 the graded one, each compiled on first request and then
// kept, so the returned reference stays good while the back end lives.
GlShaderProgram& GlRenderBackend::SurfaceProgram(bool grading) {
    std::unique_ptr<GlShaderProgram>& variant = surfaceVariants_[grading ? 1 : 0];
    if (!variant) {
        variant = std::make_unique<GlShaderProgram>(
            GlShaderSources::SurfaceVertex, GlShaderSources::SurfaceFragment,
            grading ? "surface (graded)" : "surface", SurfaceDefinesFor(quality_, grading));
    }
    return *variant;
}

bool GlRenderBackend::WantsGrading(const ShaderGlobals& globals) const {
    constexpr const char* Switch = "_CustomLut";
    const float value = globals.HasFloat(Switch) ? globals.GetFloat(Switch)
                                                 : fallbacks_.GetFloat(Switch);
    // Only a value that rounds to 1 turns grading on: 0.8 does, 0 and 2 do not.
    return Math::RoundToInt(value) == 1;
}

// Runs before the members are destroyed, so `context_` is still held while the vertex array is
// deleted.
GlRenderBackend::~GlRenderBackend() {
    glDeleteVertexArrays(1, &emptyVertexArray_);
}

std::string GlRenderBackend::CurrentRendererName() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString may return null, for instance on an error, and a std::string must not be built
    // from null.
    return renderer ? renderer : "";
}

void GlRenderBackend::Render(const RenderWorld& world, const UiDrawList* ui) {
    // Once the first picture is out, the programs it did not need get ready one per frame.
    if (hasFrame_) PrepareOneWaitingProgram();
    // Goes first so that the main picture and the interface can show what these cameras saw this
    // same frame.
    DrawTextureCameras(world);
    const Screen& screen = world.GetScreen();
    target_.Resize(screen.width, screen.height, quality_.multisamples);
    DrawScene(world, world.GetMainCamera(), target_);
    if (ui) {
        target_.BindForDrawing();
        ui_.Draw(*ui, target_.Width(), target_.Height(), textures_);
    }
    // Comes after the interface, because both the window and `ReadFrame` take the resolved
    // picture; anything drawn later would be missing from them.
    target_.Resolve();
    target_.PresentToWindow();
    textures_.DropUnused();
    // The last scene's batches still own their meshes here, so a mesh released elsewhere may keep
    // its buffers until a later frame.
    meshes_.DropExpired();
    hasFrame_ = true;
}

// Without a camera the target is only cleared to the sky's top colour. The counts restart with
// each scene, so after a frame they describe the main picture, not the texture cameras.
void GlRenderBackend::DrawScene(const RenderWorld& world, const Camera* camera, GlFrameTarget& target) {
    const SkyboxMaterial& sky = world.GetSkybox();
    LightSetup light;
    counts_ = {};
    instances_.Clear();
    if (camera) {
        light = PrepareLight(world, *camera);
        CollectInstances(world, *camera, light);
        instances_.Upload();
        // The shadow map has to be filled before the target is bound: it is drawn into separately,
        // and the surface shader samples it afterwards.
        if (light.shadows) DrawShadows(light);
    }
    target.BindForDrawing();
    glClearColor(sky.topColor.r, sky.topColor.g, sky.topColor.b, 1.0f);
    // glClear respects the depth mask; with depth writes left off, the old depth would survive the
    // clear.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!camera) return;
    const float aspect = static_cast<float>(target.Width()) / target.Height();
    const Matrix4 view = camera->GetViewMatrix();
    const Matrix4 projection = camera->GetProjectionMatrix(aspect);
    surface_ = &SurfaceProgram(WantsGrading(world.GetShaderGlobals()));
    BeginSurfaces(world, view, projection, light);
    DrawSurfaceBatches(passes_.opaqueBegin, passes_.blendedBegin);
    // After the opaque surfaces, so the sky shades only what none of them covers.
    DrawSky(world, *camera, projection * view);
    // Blending mixes with what is already in the target, so the sky has to be there first.
    DrawBlendedSurfaces();
    effects_.Draw(world, *camera, view, projection);
}

// Marks and sweeps: every target starts as unused, cameras mark theirs, and the rest are freed at
// the end. Two cameras with the same texture share one target, and the later one replaces the
// earlier picture.
void GlRenderBackend::DrawTextureCameras(const RenderWorld& world) {
    for (auto& [key, entry] : textureTargets_) entry.used = false;
    for (const Camera* camera : world.GetCameras()) {
        const std::shared_ptr<RenderTexture>& texture = camera->targetTexture;
        if (!texture) continue;
        TextureTarget& entry = textureTargets_[texture.get()];
        // The map is keyed by address, and a new texture can land where a freed one was. Comparing
        // the weak owner catches that and starts with a fresh target.
        if (entry.texture.lock() != texture || !entry.target) {
            entry.texture = texture;
            entry.target = std::make_unique<GlFrameTarget>();
        }
        entry.used = true;
        entry.target->Resize(texture->Width(), texture->Height(), quality_.multisamples);
        DrawScene(world, camera, *entry.target);
        entry.target->Resolve();
        // Read back into the texture's pixels, which the interface then draws like any image.
        entry.target->Read(texturePixels_);
        texture->Upload(texturePixels_.rgba);
    }
    std::erase_if(textureTargets_, [](const auto& item) { return !item.second.used; });
}

// Returns false and leaves `out` untouched until a first `Render` has finished.
bool GlRenderBackend::ReadFrame(FramePixels& out) {
    if (!hasFrame_) return false;
    target_.Read(out);
    return true;
}

// Prepares at most one program per call, effects before interface, to spread the compile time over
// frames; does nothing once both are ready.
void GlRenderBackend::PrepareOneWaitingProgram() {
    if (!effects_.IsPrepared()) {
        effects_.Prepare();
    } else if (!ui_.IsPrepared()) {
        ui_.Prepare();
    }
}

GlRenderBackend::LightSetup GlRenderBackend::PrepareLight(const RenderWorld& world,
                                                          const Camera& camera) const {
    LightSetup setup;
    const Light* sun = world.GetSun();
    // The default setup stands for no sun, and the view matrix below is filled in only when
    // shadows are on.
    if (!sun) return setup;
    setup.direction = sun->GetDirection();
    setup.color = Vector3(sun->color.r, sun->color.g, sun->color.b) * sun->intensity;
    setup.shadows = sun->shadows && sun->shadowDistance > 0.0f;
    if (!setup.shadows) return setup;
    // A box around the part of the scene in front of the camera, seen along the sun.
    const float radius = sun->shadowDistance * 0.5f;
    const Transform& eye = camera.GetTransform();
    const Vector3 focus = eye.GetPosition() + eye.Forward() * radius;
    // lookAt needs an up vector that is not parallel to the view direction, so a nearly vertical
    // sun uses forward instead.
    const Vector3 up = std::abs(setup.direction.y) > 0.99f ? Math::Forward() : Math::Up();
    // With a shadow distance of 40 the radius is 20: the box is 40 wide, centred 20 ahead of the
    // camera. The sun's eye sits 60 back and the depth range ends at 120, so casters well outside
    // the box along the light still count. This relies on a direction of unit length.
    const Matrix4 view = glm::lookAt(focus - setup.direction * radius * 3.0f, focus, up);
    const Matrix4 projection = glm::ortho(-radius, radius, -radius, radius, 0.1f, radius * 6.0f);
    setup.viewProjection = projection * view;
    return setup;
}

void GlRenderBackend::CollectInstances(const RenderWorld& world, const Camera& camera,
                                       const LightSetup& light) {
    // Each range ends where the next begins. With 3 shadow, 5 opaque and 2 blended batches the
    // marks are 0, 3, 8 and 10; without shadows the first two are equal and that pass is empty.
    passes_.shadowBegin = instances_.BatchCount();
    if (light.shadows) {
        // Depth keeps the nearest caster whatever the order, so casters go mesh by mesh.
        opaque_.clear();
        for (MeshRenderer* renderer : world.GetMeshRenderers()) {
            if (!renderer->castShadows || renderer->material.transparent) continue;
            if (OutsideLightView(*renderer, light)) {
                ++counts_.culledCasters;
                continue;
            }
            opaque_.push_back(renderer);
        }
        // Pointer order means nothing in itself; it only brings equal meshes together so that they
        // can share batches. `opaque_` is borrowed for the casters here and refilled by
        // `SortSurfaces`.
        std::stable_sort(opaque_.begin(), opaque_.end(), [](MeshRenderer* a, MeshRenderer* b) {
            return a->GetMesh().get() < b->GetMesh().get();
        });
        for (MeshRenderer* renderer : opaque_) instances_.Add(*renderer);
        counts_.shadowCasters = static_cast<int>(opaque_.size());
    }
    // Keeps the first opaque surface from joining the last shadow batch, which would put it in the
    // wrong range.
    instances_.BeginGroup();
    passes_.opaqueBegin = instances_.BatchCount();
    SortSurfaces(world, camera);
    for (MeshRenderer* renderer : opaque_) instances_.Add(*renderer);
    instances_.BeginGroup();
    passes_.blendedBegin = instances_.BatchCount();
    for (MeshRenderer* renderer : blended_) instances_.Add(*renderer);
    passes_.end = instances_.BatchCount();
    counts_.surfaces = static_cast<int>(opaque_.size() + blended_.size());
}

bool GlRenderBackend::OutsideLightView(MeshRenderer& renderer, const LightSetup& light) const {
    const std::shared_ptr<const Mesh> mesh = renderer.GetMesh();
    // Renderers without geometry cast nothing, so they count as outside too.
    if (!mesh || mesh->indices.empty()) return true;
    // The mesh's box in the sun's clip space (an orthographic view, so w stays 1): a caster
    // whose box lies wholly beyond one side of the view would be clipped away entirely.
    const Matrix4 toClip = light.viewProjection * renderer.GetTransform().LocalToWorldMatrix();
    const Vector3 center = (mesh->boundsMin + mesh->boundsMax) * 0.5f;
    const Vector3 half = (mesh->boundsMax - mesh->boundsMin) * 0.5f;
    const Vector4 clipCenter = toClip * Vector4(center, 1.0f);
    constexpr float Margin = 1e-3f;
    for (int axis = 0; axis < 3; ++axis) {
        // Absolute matrix entries give the half size of the box that encloses the rotated mesh. A
        // centre at 1.3 with extent 0.2 starts at 1.1 and is culled; with extent 0.4 it starts at
        // 0.9 and stays.
        const float extent = std::abs(toClip[0][axis]) * half.x +
                             std::abs(toClip[1][axis]) * half.y +
                             std::abs(toClip[2][axis]) * half.z;
        if (clipCenter[axis] - extent > 1.0f + Margin) return true;
        if (clipCenter[axis] + extent < -1.0f - Margin) return true;
    }
    return false;
}

void GlRenderBackend::DrawShadows(const LightSetup& light) {
    shadowMap_.BeginDrawing();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Both sides of each face cast, so open or one-sided meshes throw shadows as well.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes stored depths slightly away from the sun, more on slanted faces, so that lit surfaces
    // do not shadow themselves.
    glPolygonOffset(2.0f, 4.0f);
    shadow_.Use();
    shadow_.Set("uLightViewProjection", light.viewProjection);
    for (size_t i = passes_.shadowBegin; i < passes_.opaqueBegin; ++i) {
        DrawBatch(instances_.BatchAt(i));
        ++counts_.shadowDraws;
    }
    glBindVertexArray(0);
    // Must follow every direct bind: `DrawBatch` skips binding when this matches, so a stale value
    // would draw with the wrong vertex array.
    boundVertexArray_ = 0;
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlRenderBackend::DrawSky(const RenderWorld& world, const Camera& camera,
                              const Matrix4& viewProjection) {
    const SkyboxMaterial& sky = world.GetSkybox();
    // The sky lies on the far plane: it passes the depth test only where nothing was drawn.
    glEnable(GL_DEPTH_TEST);
    // Cleared depth equals the far plane, so a strict less-than test would reject the sky
    // everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    sky_.Use();
    sky_.Set("uInverseViewProjection", glm::inverse(viewProjection));
    sky_.Set("uCameraPosition", camera.GetTransform().GetPosition());
    sky_.Set("uGradient", sky.gradient ? 1 : 0);
    sky_.Set("uTopColor", Vector3(sky.topColor.ToVector()));
    sky_.Set("uHorizonColor", Vector3(sky.horizonColor.ToVector()));
    sky_.Set("uBottomColor", Vector3(sky.bottomColor.ToVector()));
    sky_.Set("uExponent", sky.exponent);
    glBindVertexArray(emptyVertexArray_);
    boundVertexArray_ = emptyVertexArray_;
    // No vertex data is bound, so the vertex shader has to produce the three corners by itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    boundVertexArray_ = 0;
    // `DrawBlendedSurfaces` does not set the depth function and counts on this one being restored.
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
}

void GlRenderBackend::BeginSurfaces(const RenderWorld& world, const Matrix4& view,
                                    const Matrix4& projection, const LightSetup& light) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The view mirrors z (left-handed world), so outward faces reach the screen clockwise.
    glFrontFace(GL_CW);
    surface_->Use();
    // Applied before the engine's own uniforms, so those win if a global has the same name.
    surface_->ApplyGlobals(world.GetShaderGlobals(), fallbacks_, textures_, FirstGlobalTextureUnit);
    surface_->Set("uView", view);
    surface_->Set("uProjection", projection);
    surface_->Set("uLightViewProjection", light.viewProjection);
    surface_->Set("uLightDirection", light.direction);
    surface_->Set("uLightColor", light.color);
    const Color ambient = world.GetAmbientLight();
    surface_->Set("uAmbient", Vector3(ambient.r, ambient.g, ambient.b));
    surface_->Set("uShadowsEnabled", light.shadows ? 1 : 0);
    surface_->Set("uShadowTexel", Vector2(1.0f / shadowMap_.Size()));
    surface_->Set("uMainTexture", MainTextureUnit);
    surface_->Set("uShadowMap", ShadowTextureUnit);
    glActiveTexture(GL_TEXTURE0 + ShadowTextureUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap_.Texture());
    // Makes the first batch set its lighting and texture anew, since the program variant and the
    // bound texture may have changed since the last scene.
    batch_ = {};
}

void GlRenderBackend::DrawSurfaceBatches(size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) DrawSurfaceBatch(instances_.BatchAt(i));
    glBindVertexArray(0);
    boundVertexArray_ = 0;
    glActiveTexture(GL_TEXTURE0);
}

void GlRenderBackend::DrawBlendedSurfaces() {
    if (passes_.blendedBegin < passes_.end) {
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Alpha has its own factors so that an opaque target stays opaque: a source alpha of 0.25
        // over 1 gives 0.25 + 0.75 = 1, where the colour factors would give 0.8125.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Blended surfaces are still hidden by opaque ones but write no depth, so they cannot cut
        // off effects drawn after them.
        glDepthMask(GL_FALSE);
        surface_->Use();
        DrawSurfaceBatches(passes_.blendedBegin, passes_.end);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glDisable(GL_CULL_FACE);
}

void GlRenderBackend::SortSurfaces(const RenderWorld& world, const Camera& camera) {
    opaque_.clear();
    blended_.clear();
    for (MeshRenderer* renderer : world.GetMeshRenderers()) {
        // A colour alpha below 1 is enough to blend, even when the material is not marked
        // transparent.
        const bool blend = renderer->material.transparent || renderer->material.color.a < 1.0f;
        (blend ? blended_ : opaque_).push_back(renderer);
    }
    // Opaque surfaces in batches of one texture, one shading mode and one mesh, so state
    // changes only between batches; blended ones far to near so they layer correctly (and
    // alike neighbours in that order still share a draw).
    std::sort(opaque_.begin(), opaque_.end(), [](MeshRenderer* a, MeshRenderer* b) {
        const auto key = [](MeshRenderer* r) {
            return std::tuple(r->material.texture.get(), r->material.lit, r->GetMesh().get());
        };
        return key(a) < key(b);
    });
    const Vector3 eye = camera.GetTransform().GetPosition();
    std::sort(blended_.begin(), blended_.end(), [&](MeshRenderer* a, MeshRenderer* b) {
        // Distance is measured to each object's position, not its nearest point, so large or
        // overlapping surfaces are ordered by their origins.
        return glm::distance(a->GetTransform().GetPosition(), eye) >
               glm::distance(b->GetTransform().GetPosition(), eye);
    });
}

void GlRenderBackend::DrawSurfaceBatch(const GlInstanceBuffer::Batch& batch) {
    if (!batch_.started || batch_.lit != batch.lit) {
        surface_->Set("uLit", batch.lit ? 1 : 0);
        batch_.lit = batch.lit;
    }
    // The remembered texture carries over from the opaque to the blended pass, so nothing drawn
    // between them may bind another texture to the main unit.
    if (!batch_.started || batch_.texture != batch.texture.get()) {
        glActiveTexture(GL_TEXTURE0 + MainTextureUnit);
        glBindTexture(GL_TEXTURE_2D, textures_.Get(batch.texture));
        batch_.texture = batch.texture.get();
    }
    batch_.started = true;
    DrawBatch(batch);
    ++counts_.surfaceDraws;
}

void GlRenderBackend::DrawBatch(const GlInstanceBuffer::Batch& batch) {
    const GlMeshCache::Buffers& buffers = meshes_.Get(batch.mesh);
    if (boundVertexArray_ != buffers.vertexArray) {
        glBindVertexArray(buffers.vertexArray);
        boundVertexArray_ = buffers.vertexArray;
    }
    // Needed even when the vertex array is already bound: the draw counts instances from zero, so
    // a batch with `first` 10 is reached only by moving the attribute pointers.
    instances_.BindBatch(batch);
    glDrawElementsInstanced(GL_TRIANGLES, buffers.indexCount, GL_UNSIGNED_INT, nullptr,
                            batch.count);
}

}  // namespace Engine
