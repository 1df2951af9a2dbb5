#include "game/menu/coin_shop/coin_shop_offers.h"

#include <array>

namespace zorvak {
namespace {

struct HeroOfferRow {
    std::string_view code;
    std::string_view title;
    std::string_view content;
    std::string_view image;
    int price = 0;
    /// The flag of a hero unlock; null for a talent offer.
    bool PlayerHasHeros::*owned = nullptr;
    /// The hero whose first extra talent a talent offer sells.
    std::string_view talentOf;
};

struct SkillOfferRow {
    std::string_view code;
    std::string_view title;
    std::string_view content;
    std::string_view image;
    int price = 0;
    bool SuperSkill::*owned = nullptr;
};

const std::array kHeroOffers{
    HeroOfferRow{.code = "hero羽毛印第安",
                 .title = "苍鹰",
                 .content = "天赋: --\r\n携带技能:捕兽夹子",
                 .image = "Card/Hero/羽毛印第安",
                 .price = 68,
                 .owned = &PlayerHasHeros::has_YuMaoYinDiAn},
    HeroOfferRow{.code = "hero月卫",
                 .title = "月之暗卫",
                 .content = "天赋: 弹射(具体请查看图鉴)",
                 .image = "Card/Hero/月卫",
                 .price = 198,
                 .owned = &PlayerHasHeros::hasYueWei},
    HeroOfferRow{.code = "hero白毛",
                 .title = "幽影霜",
                 .content = "天赋: 疾跑(3次)\r\n携带技能:暗月之刃",
                 .image = "Card/Hero/白毛",
                 .price = 96,
                 .owned = &PlayerHasHeros::hasBaiMao},
    HeroOfferRow{.code = "hero小红帽",
                 .title = "安妮",
                 .content = "天赋: --\r\n携带技能:召唤棕熊",
                 .image = "Card/Hero/小红帽",
                 .price = 158,
                 .owned = &PlayerHasHeros::hasXiaoHongMao},
    HeroOfferRow{.code = "hero白忍者",
                 .title = "忍者",
                 .content = "天赋:隐蔽\r\n携带技能:嗜血",
                 .image = "Card/Hero/白忍者",
                 .price = 198,
                 .owned = &PlayerHasHeros::hasBaiRenZhe},
    HeroOfferRow{.code = "hero红恶魔",
                 .title = "小恶魔",
                 .content = "天赋:多重施法\r\n",
                 .image = "Card/Hero/红恶魔",
                 .price = 198,
                 .owned = &PlayerHasHeros::hasHoneEMo},
    HeroOfferRow{.code = "hero美杜莎",
                 .title = "美杜莎",
                 .content = "天赋:分裂箭\r\n",
                 .image = "Card/Hero/美杜莎",
                 .price = 298,
                 .owned = &PlayerHasHeros::hasMeiDuSha},
    HeroOfferRow{.code = "Evolution1蒙面刺客",
                 .title = "额外天赋:蒙面刺客",
                 .content = "天赋1: 普攻击杀后恢复血量50%",
                 .image = "Card/Hero/蒙面刺客",
                 .price = 99,
                 .talentOf = "蒙面刺客"},
    HeroOfferRow{.code = "Evolution1红恶魔",
                 .title = "额外天赋:红恶魔",
                 .content = "天赋1: 多重施法几率+5%",
                 .image = "Card/Hero/红恶魔",
                 .price = 99,
                 .talentOf = "红恶魔"},
    HeroOfferRow{.code = "Evolution1印第安",
                 .title = "飞鹰",
                 .content = "天赋1:极速召唤, 召唤动物开场CD减少5秒\r\n",
                 .image = "Card/Hero/印第安",
                 .price = 198,
                 .talentOf = "印第安"},
};

const std::array kSkillOffers{
    SkillOfferRow{.code = "super暗夜之刃",
                  .title = "暗夜之刃(进阶)",
                  .content = "有20%几率射出三把飞刀",
                  .image = "Icon/暗夜之刃",
                  .price = 88,
                  .owned = &SuperSkill::has_Super_AnYeZhiRen},
    SkillOfferRow{.code = "super嘲讽",
                  .title = "嘲讽(进阶)",
                  .content = "2-3级嘲讽在嘲讽时拥有80%伤害反弹",
                  .image = "Icon/嘲讽",
                  .price = 88,
                  .owned = &SuperSkill::has_Super_ChaoFeng},
    SkillOfferRow{.code = "super野蛮冲撞",
                  .title = "野蛮冲撞(进阶)",
                  .content = "2级3级冲撞在冲撞过程中无视控制技能",
                  .image = "Icon/野蛮冲撞",
                  .price = 88,
                  .owned = &SuperSkill::has_Super_YeManChongZhuang},
    SkillOfferRow{.code = "super狙击箭",
                  .title = "凝光箭(进阶)",
                  .content = "技能击杀恢复CD:从25%增加至50%",
                  .image = "Icon/狙击箭",
                  .price = 88,
                  .owned = &SuperSkill::has_Super_JuJiJian},
    SkillOfferRow{.code = "super毒爆喷射",
                  .title = "毒爆喷射(进阶)",
                  .content = "持续伤害增加6秒(2次额外debuff)",
                  .image = "Icon/毒爆喷射",
                  .price = 88,
                  .owned = &SuperSkill::has_Super_DuYePengShe},
    SkillOfferRow{.code = "super召唤动物",
                  .title = "召唤动物(进阶)",
                  .content = "初次技能CD减3秒",
                  .image = "Icon/召唤动物",
                  .price = 88,
                  .owned = &SuperSkill::has_Super_ZhaoHuanDongWu},
    SkillOfferRow{.code = "super召唤棕熊",
                  .title = "召唤棕熊(进阶)",
                  .content = "初次技能CD减3秒",
                  .image = "Icon/召唤小熊",
                  .price = 88,
                  .owned = &SuperSkill::has_Super_ZhaoHuanZongXiong},
    SkillOfferRow{.code = "super融合_吸血反击",
                  .title = "正义反击(进阶)",
                  .content = "反击几率+10%",
                  .image = "Icon/融合_吸血反击",
                  .price = 188,
                  .owned = &SuperSkill::has_Super_RH_XiXue_FanJi},
    SkillOfferRow{.code = "super融合_传送蝙蝠",
                  .title = "嚎叫狂潮(进阶)",
                  .content = "蝙蝠沉默+1秒",
                  .image = "Icon/融合_闪烁蝙蝠",
                  .price = 188,
                  .owned = &SuperSkill::has_Super_RH_ChuanS_BianF},
    SkillOfferRow{.code = "super融合_雷云",
                  .title = "雷云(进阶)",
                  .content = "雷云移速+100%",
                  .image = "Icon/雷云",
                  .price = 188,
                  .owned = &SuperSkill::has_Super_RH_LeiYun},
    SkillOfferRow{.code = "super融合_贴脸嘲讽",
                  .title = "贴脸嘲讽(进阶)",
                  .content = "开场CD-1秒",
                  .image = "Icon/贴脸嘲讽",
                  .price = 188,
                  .owned = &SuperSkill::has_Super_RH_ChuanS_ChaoF},
    SkillOfferRow{.code = "super旋风斩",
                  .title = "旋风斩(进阶)",
                  .content = "释放结束后会朝残血敌人飞去,造成一次秒伤",
                  .image = "Icon/旋风斩",
                  .price = 288,
                  .owned = &SuperSkill::has_Super_XuanFengZhan},
    SkillOfferRow{.code = "super融合_冲撞热烈",
                  .title = "暴烈冲撞(进阶)",
                  .content = "沿途伤害倍数+1",
                  .image = "Icon/红牛",
                  .price = 188,
                  .owned = &SuperSkill::has_Super_RH_YeMCZ_ReL},
    SkillOfferRow{.code = "super自愈盾",
                  .title = "自愈盾(进阶)",
                  .content = "生命恢复+15",
                  .image = "Icon/自愈盾",
                  .price = 288,
                  .owned = &SuperSkill::has_Super_ZiYuDun},
};

/// The first record of a hero, as the talent offers read it.
HeroData* firstRecordOf(PlayerData& record, std::string_view heroCode)
{
    for (HeroData& data : record.heroDataList)
        if (data.HeroCode == heroCode)
            return &data;
    return nullptr;
}

struct OfferFlag {
    bool* flag = nullptr;
    int price = 0;
};

/// The flag an offer sets and its price; no flag for a code of no row.
OfferFlag flagOf(CoinShopPage page, std::string_view code, PlayerData& record)
{
    if (page == CoinShopPage::Skills) {
        for (const SkillOfferRow& row : kSkillOffers)
            if (row.code == code)
                return {&(record.superSkills.*row.owned), row.price};
        return {};
    }
    for (const HeroOfferRow& row : kHeroOffers) {
        if (row.code != code)
            continue;
        if (row.owned)
            return {&(record.hasHeros.*row.owned), row.price};
        HeroData* data = firstRecordOf(record, row.talentOf);
        return {data ? &data->HasEvolution1 : nullptr, row.price};
    }
    return {};
}

template <class Row>
ShopOffer offerOf(const Row& row, bool owned)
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
    static const std::vector<std::string_view> heroes{"蒙面刺客", "红恶魔", "印第安"};
    return heroes;
}

std::vector<ShopOffer> coinShopOffers(CoinShopPage page, PlayerData& record)
{
    std::vector<ShopOffer> offers;
    if (page == CoinShopPage::Skills) {
        for (const SkillOfferRow& row : kSkillOffers)
            offers.push_back(offerOf(row, record.superSkills.*row.owned));
        return offers;
    }
    for (const HeroOfferRow& row : kHeroOffers) {
        const OfferFlag owned = flagOf(page, row.code, record);
        offers.push_back(offerOf(row, owned.flag && *owned.flag));
    }
    return offers;
}

PurchaseAnswer buyCoinShopOffer(CoinShopPage page, std::string_view code, PlayerData& record)
{
    const OfferFlag offer = flagOf(page, code, record);
    if (!offer.flag)
        return PurchaseAnswer::Unknown;
    // A second tap on a row that is being redrawn must not charge again.
    if (*offer.flag)
        return PurchaseAnswer::AlreadyOwned;
    if (record.gold < offer.price)
        return PurchaseAnswer::ShortOfGold;
    record.gold -= offer.price;
    *offer.flag = true;
    return PurchaseAnswer::Bought;
}

} // namespace zorvak
