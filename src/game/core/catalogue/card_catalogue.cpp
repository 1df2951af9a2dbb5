/*
 * Turns a fixed table of rows into shared card templates and two lists of names, and answers
 * lookups on them. The first call that needs the catalogue builds it with empty texts;
 * fillCardTexts then builds it again with texts from a source. Both builds run through the same
 * rows in order, so the templates and the name lists agree. Lookups by name go through the alias
 * table before the templates, and a miss ends at the default card.
 */
#include "game/core/catalogue/card_catalogue.h"

#include "game/core/log/mono_base.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zorvak {

namespace {

// Decides which name lists a card enters: Pool enters both the pool and the normal list, Ordinary
// only the normal one, Special neither. Cards of all three kinds get a template.
enum class CardKind { Pool, Ordinary, Special };

// The rows use designated initialisers, which must follow the order of declaration, so moving a
// field here means moving it in the rows as well. A row that leaves out the price gets 0.
struct CardRow {
    // The key of the template and the text handed out in the name lists. It has to be unique: a
    // second row of the same name would appear twice in those lists, while cardTextClass would
    // only see the first.
    std::string_view name;
    // Passed to the template but never searched here. It can differ from the name: 串串香 has the
    // nickname 掷矛.
    std::string_view nickName;
    float price;
    // Without the folder, and not always the card's name: 精钢头盔 uses 头盔.
    std::string_view icon;
    // Without the folder; empty for a card that has no prefab, such as 热烈.
    std::string_view prefab;
    // The class name given to the text source. It cannot be worked out from the prefab: 火焰冲击 has
    // Skill_火焰冲击 there but Skill_HuoYanChongJi here.
    std::string_view textsFrom;
    int lvUpMax = 3;
    // A new row that does not name its kind therefore lands in the drawing pool.
    CardKind kind = CardKind::Pool;
};

// Shared by all rows of kind Special, so a change reprices them together.
constexpr float specialPrice = 15;
// Display names that older records and replays still carry for fusion cards, and the stun hammer's skill, which
// calls itself by an older name than its card.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kCardAliases = {{
    {"嘲讽反击", "融合_嘲讽反击"},
    {"飞刀陷阱", "融合_飞刀陷阱"},
    {"燃烧火焰击", "融合_燃烧火焰击"},
    {"刚毅反击", "融合_刚毅反击"},
    {"眩晕锤", "晕锤"},
}};
constexpr std::string_view iconFolder = "Icon/";
// Put before a row's prefab, so Skill_雷击 becomes Prefabs/Skill/Skill_雷击.
constexpr std::string_view prefabFolder = "Prefabs/Skill/";

// clang-format off
constexpr std::array cardRows = {
    CardRow{.name = "热烈", .nickName = "热烈", .price = 3.5f, .icon = "热烈", .prefab = "", .textsFrom = "Skill_BD_ReLie"},
    CardRow{.name = "嗜血", .nickName = "嗜血", .price = 3.5f, .icon = "嗜血", .prefab = "", .textsFrom = "Skill_BD_ShiXue"},
    CardRow{.name = "刚毅", .nickName = "刚毅", .price = 3, .icon = "刚毅", .prefab = "", .textsFrom = "Skill_BD_GangYi"},
    CardRow{.name = "魔药", .nickName = "魔药", .price = 2.5f, .icon = "魔药", .prefab = "Skill_魔药", .textsFrom = "Skill_MoYao"},
    CardRow{.name = "白牛击退", .nickName = "击退", .price = 3, .icon = "白牛击退", .prefab = "Skill_白牛击退", .textsFrom = "Skill_BD_YunChui2"},
    CardRow{.name = "毛皮帽", .nickName = "毛皮帽", .price = 4, .icon = "毛皮帽", .prefab = "", .textsFrom = "Skill_BD_MaoPiMao", .lvUpMax = 2},
    CardRow{.name = "魔法盾", .nickName = "魔法盾", .price = 4, .icon = "魔法盾", .prefab = "", .textsFrom = "Skill_BD_MoFaDun", .lvUpMax = 2},
    CardRow{.name = "精钢头盔", .nickName = "钛钢盔", .price = 4, .icon = "头盔", .prefab = "", .textsFrom = "Skill_BD_HeiTieTou", .lvUpMax = 2},
    CardRow{.name = "晕锤", .nickName = "晕眩锤", .price = 4, .icon = "晕眩锤", .prefab = "", .textsFrom = "Skill_BD_YunChui", .lvUpMax = 2},
    CardRow{.name = "幽魂形态", .nickName = "幽魂形态", .price = 4, .icon = "幽魂形态", .prefab = "Skill_幽魂状态", .textsFrom = "Skill_YouHunXingTai"},
    CardRow{.name = "雷霆风暴", .nickName = "雷霆风暴", .price = 4, .icon = "雷霆风暴", .prefab = "Skill_雷霆风暴", .textsFrom = "Skill_LeiJiFengBao"},
    CardRow{.name = "雷击", .nickName = "雷击", .price = 2.8f, .icon = "雷击", .prefab = "Skill_雷击", .textsFrom = "Skill_LeiJi"},
    CardRow{.name = "巨力冲刺", .nickName = "巨力冲刺", .price = 3.5f, .icon = "巨力冲刺", .prefab = "Skill_巨力冲刺", .textsFrom = "Skill_JuLiChongCi"},
    CardRow{.name = "足球踢", .nickName = "足球踢", .price = 3.5f, .icon = "ic足球", .prefab = "Skill_足球踢", .textsFrom = "Skill_ZuQiuTi"},
    CardRow{.name = "反击", .nickName = "反击", .price = 3.5f, .icon = "反击", .prefab = "Skill_FanJi", .textsFrom = "Skill_FanJi"},
    CardRow{.name = "燃烧路径", .nickName = "燃烧路径", .price = 3, .icon = "燃烧路径", .prefab = "Skill_RanShaoLuJing", .textsFrom = "Skill_RanShaoLuJing"},
    CardRow{.name = "蝙蝠狂潮", .nickName = "蝙蝠狂潮", .price = 4.6f, .icon = "蝙蝠狂潮", .prefab = "Skill_BianFuQun", .textsFrom = "Skill_BianFuQun"},
    CardRow{.name = "火焰冲击", .nickName = "火焰冲击", .price = 2, .icon = "火焰冲击", .prefab = "Skill_火焰冲击", .textsFrom = "Skill_HuoYanChongJi"},
    CardRow{.name = "串串香", .nickName = "掷矛", .price = 3, .icon = "串串香", .prefab = "Skill_ChuanChuanXiang", .textsFrom = "Skill_ChuanChuanXiang"},
    CardRow{.name = "传送", .nickName = "传送", .price = 2.6f, .icon = "传送", .prefab = "Skill_传送", .textsFrom = "Skill_ChuanSong"},
    CardRow{.name = "地雷", .nickName = "地雷", .price = 3, .icon = "矮人地雷", .prefab = "Skill_DiLei", .textsFrom = "Skill_DiLei"},
    CardRow{.name = "隐匿", .nickName = "隐匿", .price = 4, .icon = "隐匿", .prefab = "Skill_YinNi", .textsFrom = "Skill_YinNi"},
    CardRow{.name = "火圈", .nickName = "火圈", .price = 4, .icon = "火圈", .prefab = "Skill_火圈", .textsFrom = "Skill_HuoQuan"},
    CardRow{.name = "治疗", .nickName = "治疗", .price = 3, .icon = "治疗", .prefab = "Skill_ZhiLiao", .textsFrom = "Skill_ZhiLiao"},
    CardRow{.name = "毒爆喷射", .nickName = "毒爆喷射", .price = 3.2f, .icon = "毒爆喷射", .prefab = "Skill_JuDuPenShe", .textsFrom = "Skill_DuBaoPenShe"},
    CardRow{.name = "旋风斩", .nickName = "旋风斩", .price = 4.6f, .icon = "旋风斩", .prefab = "Skill_旋风斩", .textsFrom = "Skill_XuanFengZhan"},
    CardRow{.name = "野蛮冲撞", .nickName = "野蛮冲撞", .price = 4, .icon = "野蛮冲撞", .prefab = "Skill_野蛮冲撞", .textsFrom = "Skill_YeManChongZhuang"},
    CardRow{.name = "弹弹乐", .nickName = "弹射法杖", .price = 3.8f, .icon = "弹弹乐", .prefab = "Skill_TanTanLe", .textsFrom = "Skill_TanTanLe"},
    CardRow{.name = "斯文锤子", .nickName = "风暴锤", .price = 3.8f, .icon = "ic锤子", .prefab = "Skill_斯文锤子", .textsFrom = "Skill_SiWenChuiZi"},
    CardRow{.name = "地裂波", .nickName = "地裂波", .price = 3, .icon = "地裂波", .prefab = "Skill_DiLieBo", .textsFrom = "Skill_DiLieBo"},
    CardRow{.name = "召唤动物", .nickName = "召唤动物", .price = 3.6f, .icon = "召唤动物", .prefab = "Skill_召唤动物", .textsFrom = "Skill_ZhaoHuanDongWu"},
    CardRow{.name = "召唤豪猪", .nickName = "召唤豪猪", .price = 5, .icon = "召唤豪猪", .prefab = "Skill_召唤豪猪", .textsFrom = "Skill_ZhaoHuanHaoZhu"},
    CardRow{.name = "嘲讽", .nickName = "嘲讽", .price = 4, .icon = "嘲讽", .prefab = "Skill_嘲讽", .textsFrom = "Skill_ChaoFeng"},
    CardRow{.name = "缠绕水洼", .nickName = "缠绕水洼", .price = 3, .icon = "缠绕水洼", .prefab = "Skill_缠绕水洼", .textsFrom = "Skill_ChanRaoShuiWa"},
    CardRow{.name = "暗夜之刃", .nickName = "暗夜之刃", .price = 3.6f, .icon = "暗夜之刃", .prefab = "Skill_AnYeZhiRen", .textsFrom = "Skill_AnYeZhiRen"},
    CardRow{.name = "陷阱", .nickName = "殷地陷阱", .price = 3.5f, .icon = "陷阱", .prefab = "Skill_XianJin", .textsFrom = "Skill_XianJin"},
    CardRow{.name = "吹风", .nickName = "吹风", .price = 3.5f, .icon = "吹风", .prefab = "Skill_ChuiFeng", .textsFrom = "Skill_ChuiFeng"},
    CardRow{.name = "抽卡", .nickName = "神之一手", .price = 3, .icon = "抽牌", .prefab = "Skill_ChouPai", .textsFrom = "Skill_ChouPai"},
    CardRow{.name = "狙击箭", .nickName = "凝光箭", .price = 3, .icon = "狙击箭", .prefab = "Skill_JuJiJian", .textsFrom = "Skill_JuJiJian"},
    CardRow{.name = "钩子", .nickName = "勾魂", .price = 3, .icon = "钩子", .prefab = "Skill_GouZi", .textsFrom = "Skill_GouZi"},
    CardRow{.name = "凤凰重生", .nickName = "凤凰重生", .price = 20, .icon = "凤凰重生", .prefab = "Skill_凤凰重生", .textsFrom = "Skill_FengHuangChongSheng"},
    CardRow{.name = "护盾", .nickName = "护盾", .price = 3, .icon = "护盾", .prefab = "Skill_护盾", .textsFrom = "Skill_HuDun"},
    CardRow{.name = "召唤小熊", .nickName = "召唤棕熊", .price = 4, .icon = "召唤小熊", .prefab = "Skill_召唤棕熊", .textsFrom = "Skill_ZhaoHuanZongXiong", .kind = CardKind::Ordinary},
    CardRow{.name = "手抛地雷", .nickName = "手抛地雷", .price = specialPrice, .icon = "手抛地雷", .prefab = "Skill_手抛地雷", .textsFrom = "Skill_ShouPaoDiLei", .kind = CardKind::Special},
    CardRow{.name = "融合_头盔护盾", .nickName = "光明防御", .price = specialPrice, .icon = "团队护盾", .prefab = "Skill_团队护盾", .textsFrom = "Skill_RH_Touk_HuDun", .kind = CardKind::Special},
    CardRow{.name = "融合_自愈盾", .nickName = "自愈盾", .price = specialPrice, .icon = "自愈盾", .prefab = "Skill_自愈盾", .textsFrom = "Skill_RH_MoFD_MoYao", .kind = CardKind::Special},
    CardRow{.name = "融合_嘲讽反击", .nickName = "死亡螺旋", .price = specialPrice, .icon = "嘲讽反击", .prefab = "SkillRH_ChaoF_FanJ", .textsFrom = "Skill_RH_ChaoF_FanJ", .kind = CardKind::Special},
    CardRow{.name = "融合_传送热血", .nickName = "闪烁热舞", .price = specialPrice, .icon = "闪烁热舞", .prefab = "SkillRH_ChuanS_ReX", .textsFrom = "Skill_RH_ChuanS_ReX", .kind = CardKind::Special},
    CardRow{.name = "融合_燃烧火焰击", .nickName = "火爆阵", .price = specialPrice, .icon = "燃烧火焰击", .prefab = "SkillRH_HuoQ_RanSLJ", .textsFrom = "Skill_RH_HuoQ_RanSLJ", .kind = CardKind::Special},
    CardRow{.name = "融合_飞刀陷阱", .nickName = "强控飞刀", .price = specialPrice, .icon = "飞刀陷阱", .prefab = "SkillRH_XianJ_ChuanCX", .textsFrom = "Skill_RH_XianJ_ChuanCX", .kind = CardKind::Special},
    CardRow{.name = "融合_刚毅反击", .nickName = "尖刺甲", .price = specialPrice, .icon = "尖刺甲", .prefab = "SkillRH_GangYi_FanJi", .textsFrom = "Skill_RH_GangYi_FanJi", .kind = CardKind::Special},
    CardRow{.name = "融合_嗜血反击", .nickName = "正义反击", .price = specialPrice, .icon = "融合_吸血反击", .prefab = "Skill_RH_XiXue_FanJi", .textsFrom = "Skill_RH_XiXue_FanJi", .kind = CardKind::Special},
    CardRow{.name = "融合_传送蝙蝠", .nickName = "嚎叫狂潮", .price = specialPrice, .icon = "融合_闪烁蝙蝠", .prefab = "SkillRH_ChuanS_BianF", .textsFrom = "Skill_RH_ChuanS_BianF", .kind = CardKind::Special},
    CardRow{.name = "融合_吸血蝙蝠", .nickName = "吸血蝙蝠", .price = specialPrice, .icon = "吸血蝙蝠", .prefab = "Skill_RH_XiXue_BianF", .textsFrom = "Skill_RH_XiXue_BianF", .kind = CardKind::Special},
    CardRow{.name = "融合_闪烁嘲讽", .nickName = "贴脸嘲讽", .price = specialPrice, .icon = "贴脸嘲讽", .prefab = "SkillRH_闪烁嘲讽", .textsFrom = "Skill_RH_ShanS_ChaoF", .kind = CardKind::Special},
    CardRow{.name = "吸血剑", .nickName = "吸血剑", .price = specialPrice, .icon = "吸血剑", .prefab = "", .textsFrom = "Skill_BD_XiXueJian", .kind = CardKind::Special},
    CardRow{.name = "融合_雷击治疗", .nickName = "枯木逢春", .price = specialPrice, .icon = "雷击治疗", .prefab = "Skill_RH_雷击治疗", .textsFrom = "Skill_RH_LeiJi_ZhiLiao", .kind = CardKind::Special},
    CardRow{.name = "融合_雷云", .nickName = "雷云", .price = specialPrice, .icon = "雷云", .prefab = "Skill_RH_雷云", .textsFrom = "Skill_RH_LeiYun", .kind = CardKind::Special},
    CardRow{.name = "融合_旋风斩传送", .nickName = "闪刃回旋", .price = specialPrice, .icon = "闪刃回旋", .prefab = "SkillRH_旋风斩传送", .textsFrom = "Skill_RH_XuanFZ_ChuanS", .kind = CardKind::Special},
    CardRow{.name = "融合_召唤厚血豪猪", .nickName = "强壮豪猪", .price = specialPrice, .icon = "厚血豪猪", .prefab = "Skill_召唤厚血豪猪", .textsFrom = "Skill_RH_HaoZ_GangY", .kind = CardKind::Special},
    CardRow{.name = "融合_野蛮_热烈", .nickName = "暴烈冲撞", .price = specialPrice, .icon = "红牛", .prefab = "Skill_RH野蛮冲撞_热烈", .textsFrom = "Skill_RH_YeMCZ_ReL", .kind = CardKind::Special},
    CardRow{.name = "融合_弹弹乐_毒爆", .nickName = "毒之回旋", .price = specialPrice, .icon = "毒之回旋", .prefab = "Skill_RH_TanTL_DuB", .textsFrom = "Skill_RH_TanTL_Du", .kind = CardKind::Special},
};
// clang-format on

SkillCardModel templateOf(const CardRow& row, const CardTexts& texts)
{
    // An empty prefab must stay empty; joined to the folder it would become the bare path
    // "Prefabs/Skill/" and no longer look like "none".
    const std::string prefab = row.prefab.empty() ? std::string() : std::string(prefabFolder) + std::string(row.prefab);
    SkillCardModel model =
        SkillCardModel::CreateSkillCardModel(std::string(row.name), std::string(row.nickName), row.price,
                                             std::string(iconFolder) + std::string(row.icon), texts, prefab);
    // The creating call is not given the row's limit, so it is set here, before the template
    // becomes const in the table.
    model.LvUpMax = row.lvUpMax;
    return model;
}

// Holds the templates and both name lists together, since one pass over the rows has to fill all
// three.
struct CardCatalogue {
    KeyedTable<SkillCardModel> models;
    std::vector<std::string> normal;
    std::vector<std::string> pool;

    // The empty source makes the catalogue usable before fillCardTexts: names, prices and paths
    // are there, only the texts are empty.
    CardCatalogue() { build({}); }

    // Starts from nothing each time, so it can run again with another source; no texts of the
    // previous build carry over.
    void build(const CardTextSource& source)
    {
        models = {};
        // Without clearing, the build made by fillCardTexts would append every name a second time.
        normal.clear();
        pool.clear();
        for (const auto& row : cardRows) {
            // Calling an empty std::function throws, so it is tested first. No source and a source
            // that does not know the class both end as empty texts.
            auto texts = source ? source(row.textsFrom) : std::nullopt;
            models.add(std::string(row.name),
                       std::make_shared<const SkillCardModel>(templateOf(row, texts.value_or(CardTexts{}))));
            // Traced through both tests: 热烈 is Pool and enters both lists, 召唤小熊 is Ordinary and
            // enters only normal, 手抛地雷 is Special and enters neither.
            if (row.kind == CardKind::Pool)
                pool.emplace_back(row.name);
            if (row.kind != CardKind::Special)
                normal.emplace_back(row.name);
        }
    }
};

CardCatalogue& catalogue()
{
    // Built on the first call, so code that runs during static initialisation elsewhere can
    // already use it; the rows are compile-time constants and need no setup of their own.
    static CardCatalogue instance;
    return instance;
}

} // namespace

// The reference stays good across fillCardTexts, which refills the same object, but the templates
// behind it are replaced.
const KeyedTable<SkillCardModel>& cardModels()
{
    return catalogue().models;
}

// fillCardTexts clears and refills this vector, so iterators and references to single names must
// not be kept across that call.
const std::vector<std::string>& normalCardNames()
{
    return catalogue().normal;
}

// Refilled by fillCardTexts in the same way as the normal list. The order is that of the rows, so
// inserting a row shifts the index of every pool card after it.
const std::vector<std::string>& poolCardNames()
{
    return catalogue().pool;
}

// Matches whole names only: 嘲讽反击 becomes 融合_嘲讽反击. Nicknames are not aliases: 眩晕锤 becomes 晕锤, but
// its nickname 晕眩锤 comes back unchanged.
std::string_view canonicalCardName(std::string_view cardName)
{
    for (const auto& [alias, card] : kCardAliases)
        if (alias == cardName)
            return card;
    // This is the caller's own view, so the result must not outlive the string that was passed in.
    return cardName;
}

// The fallback relies on the row named by defaultCardName; renaming that row without the constant
// would leave a miss with no card to yield. Callers that must tell a miss from a real 火焰冲击 have to
// compare names themselves.
std::shared_ptr<const SkillCardModel> findCardModel(std::string_view cardName)
{
    if (auto model = cardModels().find(canonicalCardName(cardName)))
        return model;
    // Logs the name as it was asked for, before any alias was applied.
    MonoBase::P2(std::string("卡牌找不到 ").append(cardName));
    return cardModels().find(defaultCardName);
}

// Compares with the row names only, so an alias has to pass through canonicalCardName first: 眩晕锤
// gives an empty view, 晕锤 gives Skill_BD_YunChui. The view points into the constant rows and stays
// valid for the whole run.
std::string_view cardTextClass(std::string_view cardName)
{
    auto row = std::ranges::find(cardRows, cardName, &CardRow::name);
    // The end iterator has no row behind it, so it must be tested before textsFrom is read.
    return row == cardRows.end() ? std::string_view() : row->textsFrom;
}

// Makes new template objects instead of changing the old ones. A pointer obtained from
// findCardModel earlier stays valid but keeps the earlier texts, so it has to be looked up again
// to see the new ones.
void fillCardTexts(const CardTextSource& source)
{
    catalogue().build(source);
}

} // namespace zorvak
