/*
 * Holds the two offer tables and the rules for reading and buying from them. Each table row names
 * the place of its unlock instead of a value, and flagOf turns that into a pointer into a given
 * player record. Listing and buying both go through flagOf, so what a page marks as owned and what
 * a purchase sets are the same flag. The tables never change; the player record passed in is the
 * only state that a purchase touches.
 */
#include "game/menu/coin_shop/coin_shop_offers.h"

#include <algorithm>
#include <array>
#include <span>

namespace zorvak {
namespace {

/// One offer of a page. Its unlock is kept in the record as a hero flag, a skill form flag, or the first extra talent
/// of a hero's record, whichever the row names.
struct OfferRow {
    // The key a purchase is looked up by, so it must be unique within its page; with duplicates
    // only the first row could be bought.
    std::string_view code;
    std::string_view title;
    std::string_view content;
    std::string_view image;
    int price = 0;
    // Pointers to members, so a constant row can name a flag without knowing which record it will
    // be applied to. A row sets exactly one of hero, skill and talentOf.
    bool PlayerHasHeros::*hero = nullptr;
    bool SuperSkill::*skill = nullptr;
    // The HeroCode whose record holds the flag; read only when both member pointers are null.
    std::string_view talentOf;
};

// The hero page, shown in this order. The last three rows sell talents, and every talentOf among
// them must also be in talentOfferHeroes, which is what gets those heroes a record before the page
// is listed. The effects in the content texts are display text only; nothing here applies them.
const std::array kHeroOffers{
    OfferRow{.code = "hero羽毛印第安",
             .title = "苍鹰",
             .content = "天赋: --\r\n携带技能:捕兽夹子",
             .image = "Card/Hero/羽毛印第安",
             .price = 68,
             .hero = &PlayerHasHeros::has_YuMaoYinDiAn},
    OfferRow{.code = "hero月卫",
             .title = "月之暗卫",
             .content = "天赋: 弹射(具体请查看图鉴)",
             .image = "Card/Hero/月卫",
             .price = 198,
             .hero = &PlayerHasHeros::hasYueWei},
    OfferRow{.code = "hero白毛",
             .title = "幽影霜",
             .content = "天赋: 疾跑(3次)\r\n携带技能:暗月之刃",
             .image = "Card/Hero/白毛",
             .price = 96,
             .hero = &PlayerHasHeros::hasBaiMao},
    OfferRow{.code = "hero小红帽",
             .title = "安妮",
             .content = "天赋: --\r\n携带技能:召唤棕熊",
             .image = "Card/Hero/小红帽",
             .price = 158,
             .hero = &PlayerHasHeros::hasXiaoHongMao},
    OfferRow{.code = "hero白忍者",
             .title = "忍者",
             .content = "天赋:隐蔽\r\n携带技能:嗜血",
             .image = "Card/Hero/白忍者",
             .price = 198,
             .hero = &PlayerHasHeros::hasBaiRenZhe},
    OfferRow{.code = "hero红恶魔",
             .title = "小恶魔",
             .content = "天赋:多重施法\r\n",
             .image = "Card/Hero/红恶魔",
             .price = 198,
             .hero = &PlayerHasHeros::hasHoneEMo},
    OfferRow{.code = "hero美杜莎",
             .title = "美杜莎",
             .content = "天赋:分裂箭\r\n",
             .image = "Card/Hero/美杜莎",
             .price = 298,
             .hero = &PlayerHasHeros::hasMeiDuSha},
    OfferRow{.code = "Evolution1蒙面刺客",
             .title = "额外天赋:蒙面刺客",
             .content = "天赋1: 普攻击杀后恢复血量50%",
             .image = "Card/Hero/蒙面刺客",
             .price = 99,
             .talentOf = "蒙面刺客"},
    OfferRow{.code = "Evolution1红恶魔",
             .title = "额外天赋:红恶魔",
             .content = "天赋1: 多重施法几率+5%",
             .image = "Card/Hero/红恶魔",
             .price = 99,
             .talentOf = "红恶魔"},
    OfferRow{.code = "Evolution1印第安",
             .title = "飞鹰",
             .content = "天赋1:极速召唤, 召唤动物开场CD减少5秒\r\n",
             .image = "Card/Hero/印第安",
             .price = 198,
             .talentOf = "印第安"},
};

// The skill page, shown in this order. Every row unlocks through a flag of SuperSkill, so none
// depends on a hero record. A new row needs its own code and its own flag, since two rows sharing
// a flag would become owned together.
const std::array kSkillOffers{
    OfferRow{.code = "super暗夜之刃",
             .title = "暗夜之刃(进阶)",
             .content = "有20%几率射出三把飞刀",
             .image = "Icon/暗夜之刃",
             .price = 88,
             .skill = &SuperSkill::has_Super_AnYeZhiRen},
    OfferRow{.code = "super嘲讽",
             .title = "嘲讽(进阶)",
             .content = "2-3级嘲讽在嘲讽时拥有80%伤害反弹",
             .image = "Icon/嘲讽",
             .price = 88,
             .skill = &SuperSkill::has_Super_ChaoFeng},
    OfferRow{.code = "super野蛮冲撞",
             .title = "野蛮冲撞(进阶)",
             .content = "2级3级冲撞在冲撞过程中无视控制技能",
             .image = "Icon/野蛮冲撞",
             .price = 88,
             .skill = &SuperSkill::has_Super_YeManChongZhuang},
    OfferRow{.code = "super狙击箭",
             .title = "凝光箭(进阶)",
             .content = "技能击杀恢复CD:从25%增加至50%",
             .image = "Icon/狙击箭",
             .price = 88,
             .skill = &SuperSkill::has_Super_JuJiJian},
    OfferRow{.code = "super毒爆喷射",
             .title = "毒爆喷射(进阶)",
             .content = "持续伤害增加6秒(2次额外debuff)",
             .image = "Icon/毒爆喷射",
             .price = 88,
             .skill = &SuperSkill::has_Super_DuYePengShe},
    OfferRow{.code = "super召唤动物",
             .title = "召唤动物(进阶)",
             .content = "初次技能CD减3秒",
             .image = "Icon/召唤动物",
             .price = 88,
             .skill = &SuperSkill::has_Super_ZhaoHuanDongWu},
    OfferRow{.code = "super召唤棕熊",
             .title = "召唤棕熊(进阶)",
             .content = "初次技能CD减3秒",
             .image = "Icon/召唤小熊",
             .price = 88,
             .skill = &SuperSkill::has_Super_ZhaoHuanZongXiong},
    OfferRow{.code = "super融合_吸血反击",
             .title = "正义反击(进阶)",
             .content = "反击几率+10%",
             .image = "Icon/融合_吸血反击",
             .price = 188,
             .skill = &SuperSkill::has_Super_RH_XiXue_FanJi},
    OfferRow{.code = "super融合_传送蝙蝠",
             .title = "嚎叫狂潮(进阶)",
             .content = "蝙蝠沉默+1秒",
             .image = "Icon/融合_闪烁蝙蝠",
             .price = 188,
             .skill = &SuperSkill::has_Super_RH_ChuanS_BianF},
    OfferRow{.code = "super融合_雷云",
             .title = "雷云(进阶)",
             .content = "雷云移速+100%",
             .image = "Icon/雷云",
             .price = 188,
             .skill = &SuperSkill::has_Super_RH_LeiYun},
    OfferRow{.code = "super融合_贴脸嘲讽",
             .title = "贴脸嘲讽(进阶)",
             .content = "开场CD-1秒",
             .image = "Icon/贴脸嘲讽",
             .price = 188,
             .skill = &SuperSkill::has_Super_RH_ChuanS_ChaoF},
    OfferRow{.code = "super旋风斩",
             .title = "旋风斩(进阶)",
             .content = "释放结束后会朝残血敌人飞去,造成一次秒伤",
             .image = "Icon/旋风斩",
             .price = 288,
             .skill = &SuperSkill::has_Super_XuanFengZhan},
    OfferRow{.code = "super融合_冲撞热烈",
             .title = "暴烈冲撞(进阶)",
             .content = "沿途伤害倍数+1",
             .image = "Icon/红牛",
             .price = 188,
             .skill = &SuperSkill::has_Super_RH_YeMCZ_ReL},
    OfferRow{.code = "super自愈盾",
             .title = "自愈盾(进阶)",
             .content = "生命恢复+15",
             .image = "Icon/自愈盾",
             .price = 288,
             .skill = &SuperSkill::has_Super_ZiYuDun},
};

/// The first record of a hero, as the talent offers read it.
HeroData* firstRecordOf(PlayerData& record, std::string_view heroCode)
{
    // The loop takes a reference, so the returned pointer leads to the stored entry and a write
    // through it reaches the record. It should be used before the list changes.
    for (HeroData& data : record.heroDataList)
        if (data.HeroCode == heroCode)
            return &data;
    return nullptr;
}

// The span views a table with static lifetime, so it stays valid after the return. A page other
// than Skills gets the hero table.
std::span<const OfferRow> rowsOf(CoinShopPage page)
{
    if (page == CoinShopPage::Skills)
        return kSkillOffers;
    return kHeroOffers;
}

/// Where the record keeps a row's unlock; null for a talent of a hero without a record.
bool* flagOf(const OfferRow& row, PlayerData& record)
{
    // For the row "super嘲讽" hero is null and skill is set, so the result is the address of
    // has_Super_ChaoFeng inside this record's superSkills.
    if (row.hero)
        return &(record.hasHeros.*row.hero);
    if (row.skill)
        return &(record.superSkills.*row.skill);
    HeroData* data = firstRecordOf(record, row.talentOf);
    // Null means there is no place to store the unlock; callers must test it before reading or
    // writing.
    return data ? &data->HasEvolution1 : nullptr;
}

// Copies the table's views into strings, so a row on screen can keep its offer by itself.
ShopOffer offerOf(const OfferRow& row, bool owned)
{
    return {.Code = std::string(row.code),
            .Title = std::string(row.title),
            .Content = std::string(row.content),
            .ImagePath = std::string(row.image),
            .Price = row.price,
            .isHave = owned};
}

} // namespace

const std::vector<std::string_view>& talentOfferHeroes()
{
    // The names must equal the talentOf values of the hero table character for character, because
    // records are matched by HeroCode.
    static const std::vector<std::string_view> heroes{"蒙面刺客", "红恶魔", "印第安"};
    return heroes;
}

// The record is only read here; it is not const because flagOf hands out writable pointers.
std::vector<ShopOffer> coinShopOffers(CoinShopPage page, PlayerData& record)
{
    std::vector<ShopOffer> offers;
    for (const OfferRow& row : rowsOf(page)) {
        const bool* owned = flagOf(row, record);
        // A talent whose hero has no record is listed as not owned instead of being left out.
        offers.push_back(offerOf(row, owned && *owned));
    }
    return offers;
}

// All checks come before the first write, so every answer but Bought leaves the record untouched.
// With 200 gold, a 198 offer leaves 2 and sets the flag; a repeat answers AlreadyOwned and the 2
// stay. With 197 gold the answer is ShortOfGold.
PurchaseAnswer buyCoinShopOffer(CoinShopPage page, std::string_view code, PlayerData& record)
{
    const auto rows = rowsOf(page);
    const auto row = std::ranges::find(rows, code, &OfferRow::code);
    // The end test must come first, as an unknown code gives no row to dereference. A code from
    // the other page counts as unknown too.
    bool* owned = row == rows.end() ? nullptr : flagOf(*row, record);
    if (!owned)
        return PurchaseAnswer::Unknown;
    // A second tap on a row that is being redrawn must not charge again.
    if (*owned)
        return PurchaseAnswer::AlreadyOwned;
    // Ownership has been ruled out by now, so a player short of gold is told so only for something
    // still to be bought. A price equal to the gold held is accepted.
    if (record.gold < row->price)
        return PurchaseAnswer::ShortOfGold;
    // Price and flag change together with no exit between them. Saving is left to the caller.
    record.gold -= row->price;
    *owned = true;
    return PurchaseAnswer::Bought;
}

} // namespace zorvak
