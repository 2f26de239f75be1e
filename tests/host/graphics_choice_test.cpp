#include "lib/graphics_choice.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace qorvid::host {
namespace {

TEST(GraphicsChoice, SoftwareWithoutTheOpenGlProbeUnlessThePlayerChoseOtherwise)
{
    struct Case {
        const char* name;
        std::map<std::string, QString> environment;
        bool software;
        bool noXcbOpenGl;
        bool warns;
    };
    const Case cases[] = {
        {"nothing set", {}, true, true, false},
        {"software asked", {{"QORVID_RENDERER", "software"}}, true, true, false},
        {"empty value", {{"QORVID_RENDERER", ""}}, true, true, false},
        {"hardware asked", {{"QORVID_RENDERER", "hardware"}}, false, false, false},
        {"unknown value", {{"QORVID_RENDERER", "vulkan"}}, true, true, true},
        {"Qt's renderer variable", {{"QT_QUICK_BACKEND", "software"}}, false, false, false},
        {"Qt's graphics API variable", {{"QSG_RHI_BACKEND", "opengl"}}, false, false, false},
        {"the player's GL integration", {{"QT_XCB_GL_INTEGRATION", "xcb_egl"}}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GraphicsChoice choice = chooseGraphics([&c](const char* name) -> std::optional<QString> {
            const auto found = c.environment.find(name);
            if (found == c.environment.end()) return std::nullopt;
            return found->second;
        });
        EXPECT_EQ(choice.softwareRenderer, c.software);
        EXPECT_EQ(choice.noXcbOpenGl, c.noXcbOpenGl);
        EXPECT_EQ(!choice.warning.isEmpty(), c.warns);
    }
}

} // namespace
} // namespace qorvid::host
