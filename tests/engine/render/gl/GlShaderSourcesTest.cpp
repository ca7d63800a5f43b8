/*
 * Checks the shader sources first as text and then as real programs. The text tests need no GL
 * context: they look at the order in which Compose joins version line, precisions, defines and
 * body, and at the bodies themselves. The program test opens a hidden window for each API and
 * builds every entry of one shared table in it, so a shader that only one of the APIs accepts
 * shows up under that API's name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/gl/GlShaderProgram.h"
#include "engine/render/gl/GlShaderSources.h"
#include "tests/engine/render/gl/GlTestContext.h"

using namespace Engine;

namespace {

TEST(GlShaderSources, TheVersionLineComesFirstThenThePrecisionsThenTheDefines) {
    const std::string desktop =
        GlShaderSources::Compose(false, "#define X 1\n", "void main() {}\n");
    EXPECT_EQ(desktop, "#version 330 core\n#define X 1\nvoid main() {}\n");

    const std::string es = GlShaderSources::Compose(true, "#define X 1\n", "void main() {}\n");
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the text begins with the version line.
    EXPECT_EQ(es.rfind("#version 300 es\n", 0), 0u) << es;
    // Fragment shaders of GLSL ES have no default float precision, and no sampler2DShadow one.
    for (const char* statement : {"precision highp float;\n", "precision highp int;\n",
                                  "precision highp sampler2DShadow;\n"}) {
        // A statement that is missing altogether gives npos, the largest value, and so fails here
        // too.
        EXPECT_LT(es.find(statement), es.find("#define X 1")) << statement;
    }
    // The search starts at 1 to step over the version line already found at 0.
    EXPECT_EQ(es.find("#version", 1), std::string::npos) << "one version line only";
}

TEST(GlShaderSources, NoBodyCarriesAVersionLineOfItsOwn) {
    for (const char* body : {GlShaderSources::SurfaceVertex, GlShaderSources::SurfaceFragment,
                             GlShaderSources::ShadowVertex, GlShaderSources::ShadowFragment,
                             GlShaderSources::SkyVertex, GlShaderSources::SkyFragment,
                             GlShaderSources::EffectVertex, GlShaderSources::EffectFragment,
                             GlShaderSources::UiVertex, GlShaderSources::UiFragment}) {
        // Compose supplies the line for each API, and GLSL accepts it only ahead of everything
        // else.
        EXPECT_EQ(std::string(body).find("#version"), std::string::npos) << body;
    }
}

struct ProgramCase {
    const char* name;
    const char* vertex;
    const char* fragment;
    const char* defines;
    const char* uniform;  // one the program must keep active after linking
};

// The surface shader is listed twice because its defines select different code, with grading off
// and on.
const ProgramCase Programs[] = {
    {"surface", GlShaderSources::SurfaceVertex, GlShaderSources::SurfaceFragment,
     "#define COLOR_GRADING 0\n", "uShadowMap"},
    {"surface graded, 5x5 filter", GlShaderSources::SurfaceVertex, GlShaderSources::SurfaceFragment,
     "#define SHADOW_FILTER_TAPS 5\n#define SHADOW_FILTER_SPACING 1.2500\n#define COLOR_GRADING "
     "1\n",
     "_ColorGrade_LUT"},
    {"shadow", GlShaderSources::ShadowVertex, GlShaderSources::ShadowFragment, "",
     "uLightViewProjection"},
    {"sky", GlShaderSources::SkyVertex, GlShaderSources::SkyFragment, "", "uHorizonColor"},
    {"effect", GlShaderSources::EffectVertex, GlShaderSources::EffectFragment, "", "uDisc"},
    {"ui", GlShaderSources::UiVertex, GlShaderSources::UiFragment, "", "uFillAmount"},
};

class ShaderProgramsOnApi : public ::testing::TestWithParam<GraphicsApi> {};

// Never skipped: a machine without the context fails here, with the reason.
TEST_P(ShaderProgramsOnApi, EveryProgramCompilesAndLinks) {
    const GraphicsApi api = GetParam();
    std::string error;
    // Holds the context, so it must outlive every program built below.
    const std::shared_ptr<Window> window = Testing::OpenHiddenWindow(64, 64, api, error);
    ASSERT_NE(window, nullptr) << error;
    // ES contexts start this string with "OpenGL ES", while desktop ones start with the number.
    const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    EXPECT_EQ(version.rfind("OpenGL ES 3", 0) == 0, api == GraphicsApi::OpenGlEs) << version;
    for (const ProgramCase& program : Programs) {
        // Catching per program lets the remaining ones be tried after a failure.
        try {
            const GlShaderProgram linked(program.vertex, program.fragment, program.name,
                                         program.defines);
            EXPECT_NE(linked.Id(), 0u) << program.name;
            // The linker drops uniforms that do not affect the output, and their location is then
            // -1.
            EXPECT_GE(linked.Location(program.uniform), 0)
                << program.name << ": " << program.uniform;
        } catch (const std::exception& failure) {
            ADD_FAILURE() << GraphicsApiName(api) << ": " << failure.what();
        }
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

INSTANTIATE_TEST_SUITE_P(Apis, ShaderProgramsOnApi,
                         ::testing::Values(GraphicsApi::OpenGl, GraphicsApi::OpenGlEs),
                         [](const auto& info) {
                             // Becomes part of the test's name, so it may hold only letters,
                             // digits and underscores.
                             return info.param == GraphicsApi::OpenGlEs ? "OpenGlEs" : "OpenGl";
                         });

}  // namespace
