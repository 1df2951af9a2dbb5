#pragma once

// The kinds of rewarded ads that the limiter counts apart; the names are also the prefixes of their preference keys.

#include <array>
#include <string_view>

namespace zorvak {

enum class AdType { CionShopAd = 0, LadderAd = 1, 肉鸽Ad = 2, MenuAD = 3, JBSAd = 4 };

inline constexpr std::array<AdType, 5> kAllAdTypes = {AdType::CionShopAd, AdType::LadderAd, AdType::肉鸽Ad,
                                                      AdType::MenuAD, AdType::JBSAd};

std::string_view adTypeName(AdType type);

/// The reward names that ad buttons ask for; a screen binds the one it pays.
namespace ad_reward {
inline constexpr std::string_view k商店加钻石 = "商店加钻石";
inline constexpr std::string_view k刷新英雄 = "刷新英雄";
inline constexpr std::string_view k商店加金币 = "商店加金币";
inline constexpr std::string_view k天梯丢骰子 = "天梯丢骰子";
inline constexpr std::string_view k锦标赛门票 = "锦标赛门票";
inline constexpr std::string_view k菜单彩色骰子 = "菜单彩色骰子";
} // namespace ad_reward

} // namespace zorvak
