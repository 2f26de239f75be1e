#include "data/champion_role.h"

#include <gtest/gtest.h>

namespace d = qorvid::data;

TEST(ChampionRole, ReadsTheGamesRoleAsWords)
{
    const struct {
        const char* role;
        const char* label;
    } cases[] = {
        {"ADReaper", "AD Reaper"},
        {"APCaster", "AP Caster"},
        {"APTank", "AP Tank"},
        {"HFighter", "Hybrid Fighter"},
        {"ADCasterFormSwapper", "AD Caster Form Swapper"},
        {"Tank", "Tank"},     // a role without a damage kind
        {"H", "H"},           // one letter is no hybrid prefix
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(d::roleLabel(c.role), c.label) << c.role;
}
