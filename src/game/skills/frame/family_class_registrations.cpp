// The skill classes of the area, trap, movement, support, teleport, counter, summon and fusion families, registered
// by class name, so that the card catalogue reads their cards' texts and types from a constructed copy.

#include "game/skills/area/family_classes.h"
#include "game/skills/counter/skill_chao_feng.h"
#include "game/skills/counter/skill_fan_ji.h"
#include "game/skills/frame/skill_classes.h"
#include "game/skills/fusion/area_fusions.h"
#include "game/skills/fusion/counter_fusions.h"
#include "game/skills/fusion/skill_rh_tan_tl_du.h"
#include "game/skills/fusion/skill_rh_xi_xue_bian_f.h"
#include "game/skills/fusion/skill_rh_xian_j_chuan_cx.h"
#include "game/skills/fusion/skill_rh_xuan_fz_chuan_s.h"
#include "game/skills/fusion/skill_rh_ye_mcz_re_l.h"
#include "game/skills/fusion/support_fusions.h"
#include "game/skills/summon/skill_zhao_huan_dong_wu.h"
#include "game/skills/summon/skill_zhao_huan_hao_zhu.h"
#include "game/skills/summon/skill_zhao_huan_zong_xiong.h"
#include "game/skills/support/skill_feng_huang_chong_sheng.h"
#include "game/skills/support/skill_hu_dun.h"
#include "game/skills/support/skill_mo_yao.h"
#include "game/skills/support/skill_xuan_feng_zhan.h"
#include "game/skills/support/skill_yin_ni.h"
#include "game/skills/support/skill_you_hun_xing_tai.h"
#include "game/skills/support/skill_zhi_liao.h"
#include "game/skills/teleport/skill_chuan_song.h"
#include "game/skills/teleport/skill_rh_chuan_s_bian_f.h"
#include "game/skills/teleport/skill_rh_chuan_s_re_x.h"

#include <string>

namespace zorvak {
namespace {

// Builds the registration of a class known at compile time. The work happens in the constructor of
// SkillClassRegistration, which stores the maker under the name; the returned object itself holds
// nothing. Skill must derive from SkillBase and be constructible without arguments, or the line
// that names it does not compile.
template <class Skill>
SkillClassRegistration registration(std::string_view className)
{
    // Each call of the maker builds a new object, so callers share no state: asking for
    // "Skill_ChaoFeng" twice gives two separate skills.
    return {className, [] { return std::unique_ptr<SkillBase>(std::make_unique<Skill>()); }};
}

// These families offer a list of names and one factory instead of a type per line, so they
// register in a loop. The lambda is called on the spot, and the constant exists only to run it
// during static initialisation.
const bool kAreaTrapMovement = [] {
    // The maker keeps its own string because it runs long after the loop, when the view may no
    // longer point at anything. The temporary registration dies at once, but its entry stays in
    // the map.
    for (std::string_view name : areaTrapMovementClassNames())
        SkillClassRegistration{name, [className = std::string(name)] { return makeAreaTrapMovementSkill(className); }};
    return true;
}();

// The string is the key for later look-ups and the compiler does not compare it with the type, so
// both must be kept equal by hand. Statics of one source are initialised from top to bottom, so a
// name also present in the loop above would end with the maker given here.
const SkillClassRegistration kClasses[] = {
    registration<Skill_MoYao>("Skill_MoYao"),
    registration<Skill_YouHunXingTai>("Skill_YouHunXingTai"),
    registration<Skill_YinNi>("Skill_YinNi"),
    registration<Skill_ZhiLiao>("Skill_ZhiLiao"),
    registration<Skill_XuanFengZhan>("Skill_XuanFengZhan"),
    registration<Skill_FengHuangChongSheng>("Skill_FengHuangChongSheng"),
    registration<Skill_HuDun>("Skill_HuDun"),
    registration<Skill_FanJi>("Skill_FanJi"),
    registration<Skill_ChaoFeng>("Skill_ChaoFeng"),
    registration<Skill_ChuanSong>("Skill_ChuanSong"),
    registration<Skill_ZhaoHuanDongWu>("Skill_ZhaoHuanDongWu"),
    registration<Skill_ZhaoHuanHaoZhu>("Skill_ZhaoHuanHaoZhu"),
    registration<Skill_ZhaoHuanZongXiong>("Skill_ZhaoHuanZongXiong"),
    registration<Skill_RH_Touk_HuDun>("Skill_RH_Touk_HuDun"),
    registration<Skill_RH_MoFD_MoYao>("Skill_RH_MoFD_MoYao"),
    registration<Skill_RH_HaoZ_GangY>("Skill_RH_HaoZ_GangY"),
    registration<Skill_RH_ChaoF_FanJ>("Skill_RH_ChaoF_FanJ"),
    registration<Skill_RH_GangYi_FanJi>("Skill_RH_GangYi_FanJi"),
    registration<Skill_RH_XiXue_FanJi>("Skill_RH_XiXue_FanJi"),
    registration<Skill_RH_ShanS_ChaoF>("Skill_RH_ShanS_ChaoF"),
    registration<Skill_RH_HuoQ_RanSLJ>("Skill_RH_HuoQ_RanSLJ"),
    registration<Skill_RH_LeiJi_ZhiLiao>("Skill_RH_LeiJi_ZhiLiao"),
    registration<Skill_RH_LeiYun>("Skill_RH_LeiYun"),
    registration<Skill_RH_ChuanS_ReX>("Skill_RH_ChuanS_ReX"),
    registration<Skill_RH_ChuanS_BianF>("Skill_RH_ChuanS_BianF"),
    registration<Skill_RH_XiXue_BianF>("Skill_RH_XiXue_BianF"),
    registration<Skill_RH_XianJ_ChuanCX>("Skill_RH_XianJ_ChuanCX"),
    registration<Skill_RH_XuanFZ_ChuanS>("Skill_RH_XuanFZ_ChuanS"),
    registration<Skill_RH_YeMCZ_ReL>("Skill_RH_YeMCZ_ReL"),
    registration<Skill_RH_TanTL_Du>("Skill_RH_TanTL_Du"),
};

} // namespace
} // namespace zorvak
