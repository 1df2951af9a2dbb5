#include "game/campaign/camp_totals.h"
#include "game/core/catalogue/hero_model.h"
#include "game/units/unit_fixture.h"
#include "platform/log.h"

#include <vector>

namespace zorvak {
namespace {

using testing::UnitFixture;

class CampTotalsTest : public UnitFixture {
protected:
    HeroBase& soldier(const std::string& name, int realDamage, int damage, int kills)
    {
        HeroBase& unit = spawn("P1", {0, 0, 0});
        unit.heroModel = std::make_shared<HeroModel>();
        unit.heroModel->HeroName = name;
        unit.TotalRealDamage = realDamage;
        unit.TotalDamage = damage;
        unit.TotalKillCount = kills;
        unit.TotalStunTime = 0.5f;
        return unit;
    }

    std::vector<std::string> logWave(TotalsMap& totals)
    {
        std::vector<std::string> lines;
        setLogLevel(LogLevel::Info);
        setLogSink([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
        addRoundTotal(registry, totals);
        setLogSink({});
        setLogLevel(LogLevel::Warning);
        return lines;
    }
};

// Each unit's wave is written first; a name already in the totals then writes its new totals, so the two soldiers of
// a squad fold into one entry and the second one's line shows the sum.
TEST_F(CampTotalsTest, EveryUnitsWaveIsLoggedAndAFoldedNameLogsItsTotals)
{
    soldier("步兵", 30, 40, 1);
    soldier("步兵", 20, 25, 2);
    TotalsMap totals;
    const std::vector<std::string> lines = logWave(totals);
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_NE(lines[0].find("步兵: 伤害->30/40  承伤->0/0 治疗-> 0  击杀->1  控制->0.5"), std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("步兵: 伤害->20/25"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("总统计: 步兵: 总伤害->50  承伤->0  治疗-> 0  击杀->3  控制->1.0"), std::string::npos)
        << lines[2];
    ASSERT_EQ(totals.size(), 1U);
}

} // namespace
} // namespace zorvak
