/*
 * Turns a constexpr table of text rows into shared, read-only item templates that are looked up by
 * id. The first call to itemCatalogue walks the rows in order, itemOf copies each into an owning
 * Item, and the finished table is kept for the rest of the run. findItem goes through that same
 * table and adds a log line when an id is unknown. Nothing has to be initialised beforehand, since
 * either function builds the table on first use. A new item needs only a new row; the array size
 * follows from the rows.
 */
#include "game/data/item_catalogue.h"

#include "platform/log.h"

#include <array>
#include <string>

namespace zorvak {

namespace {

// Compile-time form of one Item. The rows use designated initialisers, so the fields here and in
// the rows have to keep the same order, and fields a row leaves out take the defaults below. The
// views point at string literals, which live as long as the program, so a row owns no text.
struct ItemRow {
    // The lookup key, and not always the text shown as name: 开场全体盾 is named 忠诚守护, and 皮料1 is named
    // 粗糙兽皮. It has to be unique, because findItem has nothing else to tell two rows by.
    std::string_view id;
    std::string_view name;
    // Left out by the materials from 南明离火精 onward, so code that groups by bigType has to accept an
    // empty text.
    std::string_view bigType = "";
    // Has no default of its own, but every row sets it; a row that forgot it would still compile
    // and carry an empty view.
    std::string_view type;
    // Not unique: 主角天赋书, 经验书, 升级卷轴 and the five rows of bigType 升级书 all point at
    // 0UI/Icon/jobexp@0, so a path cannot be turned back into one item. The prefix varies too,
    // 0UI/Icon/ for the game items and Icon/ for the materials.
    std::string_view iconPath;
    // Differs from the default in Item, which is Common. A row that names no rarity, such as 升级卷轴
    // or 矿料1, therefore comes out Uncommon, and a Common item would have to say so.
    ItemRarity rarity = ItemRarity::Uncommon;
    std::string_view info = "";
    std::string_view memo = "";
    // Set for the crafting materials only, from 3 for 布料1 to 500000 for 鸿蒙之气; the 26 game items
    // stay at 0, which here means that no price was given.
    float basePrice = 0;
};

using R = ItemRarity;

// clang-format off
constexpr std::array itemRows = {
    ItemRow{.id = "龙之血脉", .name = "龙之血脉", .bigType = "天赋", .type = "英雄天赋", .iconPath = "0UI/Icon/Hero/龙之血脉", .rarity = R::Legendary, .info = "龙族血脉觉醒; 物理抵抗+20%"},
    ItemRow{.id = "背刺", .name = "背刺", .bigType = "天赋", .type = "英雄天赋", .iconPath = "0UI/Icon/Hero/背刺", .rarity = R::Legendary, .info = "在敌人身后攻击,造成的伤害+80%"},
    ItemRow{.id = "远程射击", .name = "远程射击", .bigType = "天赋", .type = "英雄天赋", .iconPath = "0UI/Icon/Hero/远程射击", .rarity = R::Legendary, .info = "射程+100码"},
    ItemRow{.id = "超远射击", .name = "超远射击", .bigType = "天赋", .type = "英雄天赋", .iconPath = "0UI/Icon/Hero/超远射击", .rarity = R::Legendary, .info = "射程+200码"},
    ItemRow{.id = "刺客信条", .name = "刺客信条", .bigType = "天赋", .type = "英雄天赋", .iconPath = "0UI/Icon/Hero/刺客信条", .rarity = R::Legendary, .info = "普攻造成击杀时,恢复50%血量"},
    ItemRow{.id = "无畏金身", .name = "无畏金身", .bigType = "天赋", .type = "无畏金身", .iconPath = "0UI/Icon/Hero/无畏金身", .rarity = R::Legendary, .info = "冲撞时附带2秒控制免疫"},
    ItemRow{.id = "逃跑", .name = "逃跑", .bigType = "天赋", .type = "英雄天赋", .iconPath = "0UI/Icon/Hero/逃跑", .rarity = R::Legendary, .info = "血量低于60%时, 暂时退出战斗给自己打绷带(持续恢复40%血量)"},
    ItemRow{.id = "开场全体盾", .name = "忠诚守护", .bigType = "挂件", .type = "遗物", .iconPath = "0UI/Icon/Hero/龙之血脉", .rarity = R::Legendary, .info = "开场全体300护盾"},
    ItemRow{.id = "战士恢复", .name = "扔家", .bigType = "挂件", .type = "遗物", .iconPath = "0UI/Icon/Hero/龙之血脉", .rarity = R::Legendary, .info = "全体战士\r\n生命恢复+30/s"},
    ItemRow{.id = "暗夜之刃三支箭", .name = "多重箭袋", .bigType = "挂件", .type = "遗物", .iconPath = "0UI/Icon/Item/暗夜之刃三支箭", .rarity = R::Epic, .info = "[暗夜之刃]\r\n50%概率额外+2箭矢"},
    ItemRow{.id = "治疗加护盾", .name = "生命护盾", .bigType = "挂件", .type = "遗物", .iconPath = "0UI/Icon/Item/治疗加护盾", .rarity = R::Epic, .info = "[治疗]\r\n额外300护盾"},
    ItemRow{.id = "狙击箭击杀刷新", .name = "老蔫儿的愤怒", .bigType = "挂件", .type = "遗物", .iconPath = "0UI/Icon/Item/狙击箭击杀刷新", .rarity = R::Epic, .info = "[凝光箭]\r\n伤害+120,击杀时刷新", .memo = "谁说老蔫儿射不准?站远点再说一遍!"},
    ItemRow{.id = "野蛮冲撞金身", .name = "无畏挂坠", .bigType = "挂件", .type = "遗物", .iconPath = "0UI/Icon/Item/野蛮冲撞金身", .rarity = R::Legendary, .info = "[野蛮冲撞]\r\n3秒无视控制效果", .memo = "金身冲撞,无畏控制!"},
    ItemRow{.id = "金币", .name = "金币", .bigType = "通用", .type = "道具", .iconPath = "0UI/Icon/icCoin", .rarity = R::Rare},
    ItemRow{.id = "钻石", .name = "钻石", .bigType = "通用", .type = "道具", .iconPath = "0UI/Icon/icGem", .rarity = R::Rare},
    ItemRow{.id = "主角天赋书", .name = "天赋书", .bigType = "通用", .type = "道具", .iconPath = "0UI/Icon/jobexp@0", .rarity = R::Rare, .info = "用于主角天赋升级"},
    ItemRow{.id = "经验书", .name = "经验书", .bigType = "通用", .type = "道具", .iconPath = "0UI/Icon/jobexp@0", .rarity = R::Rare, .info = "用于主角天赋升级"},
    ItemRow{.id = "升级卷轴", .name = "升级卷轴", .bigType = "升级卷轴", .type = "道具", .iconPath = "0UI/Icon/jobexp@0", .info = "传奇英雄留下的经验，可用于升级英雄等级\r\n来源--主线挑战 商店购买"},
    ItemRow{.id = "战士升级书", .name = "战士经验", .bigType = "升级书", .type = "职业卷轴", .iconPath = "0UI/Icon/jobexp@0", .info = "传奇战士留下的经验，可用于升级战士职业的英雄\r\n来源--主线挑战"},
    ItemRow{.id = "法师升级书", .name = "法师经验", .bigType = "升级书", .type = "职业卷轴", .iconPath = "0UI/Icon/jobexp@0", .info = "传奇法师留下的经验，可用于升级法师职业的英雄\r\n来源--主线挑战"},
    ItemRow{.id = "刺客升级书", .name = "刺客经验", .bigType = "升级书", .type = "职业卷轴", .iconPath = "0UI/Icon/jobexp@0", .info = "传奇刺客-Veskar留下的经验，可用于升级刺客职业的英雄\r\n来源--主线挑战"},
    ItemRow{.id = "射手升级书", .name = "射手经验", .bigType = "升级书", .type = "职业卷轴", .iconPath = "0UI/Icon/jobexp@0", .info = "传奇射手留下的经验，可用于升级射手职业的英雄\r\n来源--主线挑战"},
    ItemRow{.id = "辅助升级书", .name = "辅助经验", .bigType = "升级书", .type = "职业卷轴", .iconPath = "0UI/Icon/jobexp@0", .info = "传奇控场王-Dulmaro留下的经验，可用于升级辅助职业的英雄\r\n来源--主线挑战"},
    ItemRow{.id = "洗练石", .name = "洗练石", .bigType = "洗练石", .type = "道具", .iconPath = "0UI/Icon/mine@2", .rarity = R::Rare, .info = "用于装备洗练词条"},
    ItemRow{.id = "强化石", .name = "强化石", .bigType = "强化石", .type = "道具", .iconPath = "0UI/Icon/mine@1", .rarity = R::Rare, .info = "用于装备强化"},
    ItemRow{.id = "英雄碎片", .name = "英雄碎片", .bigType = "通用", .type = "碎片", .iconPath = "0UI/Icon/icCoin", .rarity = R::Legendary},

    ItemRow{.id = "矿料1", .name = "矿料1", .bigType = "黑铁石", .type = "矿石", .iconPath = "Icon/Item/黑铁石", .info = "河滩边随处可捡的黑色石块，敲碎后可炼出粗铁。", .basePrice = 10},
    ItemRow{.id = "矿锭1", .name = "矿锭1", .bigType = "精铁", .type = "矿锭", .iconPath = "Icon/Item/精铁", .info = "黑铁石反复锤炼出的铁锭，适合打造新手兵器（攻击+1）。", .basePrice = 25},
    ItemRow{.id = "矿料2", .name = "矿料2", .bigType = "青金石", .type = "矿石", .iconPath = "Icon/青金石", .info = "山洞深处泛着蓝光的石头，矿工们抢着挖。", .basePrice = 50},
    ItemRow{.id = "矿锭2", .name = "矿锭2", .bigType = "风纹钢", .type = "矿锭", .iconPath = "Icon/风纹钢", .info = "青金石熔炼时吹入山风，锭面留下细密风纹（攻击+2）。", .basePrice = 120},
    ItemRow{.id = "矿料3", .name = "矿料3", .bigType = "玄铁精", .type = "矿石", .iconPath = "Icon/玄铁精", .info = "沉甸甸的黑色矿砂，一小把就压得手发酸。", .basePrice = 200},
    ItemRow{.id = "矿锭3", .name = "矿锭3", .bigType = "陨铁", .type = "矿锭", .iconPath = "Icon/陨铁", .info = "天外落下的铁块炼成，敲击时有嗡嗡回响（攻击+4）。", .basePrice = 500},
    ItemRow{.id = "矿料4", .name = "矿料4", .bigType = "荧惑晶", .type = "矿石", .iconPath = "Icon/荧惑晶", .info = "夜里会自己发红光的晶石，据说摸久了手会发热。", .basePrice = 1000},
    ItemRow{.id = "南明离火精", .name = "南明离火精", .type = "精华", .iconPath = "Icon/南明离火精", .info = "火山口凝结的火焰精华，装在瓶里也烫手。", .basePrice = 3000},
    ItemRow{.id = "天罡砂", .name = "天罡砂", .type = "矿石", .iconPath = "Icon/天罡砂", .info = "雷雨过后山顶留下的金色细砂，可淬炼重甲。", .basePrice = 5000},
    ItemRow{.id = "九霄雷魄", .name = "九霄雷魄", .type = "精华", .iconPath = "Icon/九霄雷魄", .info = "封住了一道闪电的紫色晶核，靠近时头发会竖起来。", .basePrice = 15000},
    ItemRow{.id = "太虚玉髓", .name = "太虚玉髓", .type = "矿石", .iconPath = "Icon/太虚玉髓", .info = "云海之下采出的乳白玉石，轻得像一团雾。", .basePrice = 20000},
    ItemRow{.id = "空间灵液", .name = "空间灵液", .type = "精华", .iconPath = "Icon/空间灵液", .info = "晃一晃会映出别处风景的银色液体，工匠用来镶嵌宝石。", .basePrice = 50000},
    ItemRow{.id = "混沌玄晶", .name = "混沌玄晶", .type = "矿石", .iconPath = "Icon/混沌玄晶", .info = "颜色一直在变的晶块，只有老铁匠敢下锤。", .basePrice = 100000},
    ItemRow{.id = "鸿蒙之气", .name = "鸿蒙之气", .type = "精华", .iconPath = "Icon/鸿蒙之气", .info = "封在琉璃瓶里的一缕雾气，传说是世界初开时留下的。", .basePrice = 500000},
    ItemRow{.id = "皮料1", .name = "粗糙兽皮", .type = "皮革原料", .iconPath = "Icon/粗糙兽皮", .info = "野兔和山羊身上剥下的生皮，还带着草屑。", .basePrice = 5},
    ItemRow{.id = "皮革1", .name = "粗制兽皮革", .type = "皮革", .iconPath = "Icon/粗制兽皮革", .info = "晒干鞣过的粗皮，能缝成简单的护腕（防御+1）。", .basePrice = 15},
    ItemRow{.id = "皮料2", .name = "坚韧兽皮", .type = "皮革原料", .iconPath = "Icon/坚韧兽皮", .info = "野猪背上的厚皮，小刀都很难划开。", .basePrice = 20},
    ItemRow{.id = "皮革2", .name = "坚韧皮革", .type = "皮革", .iconPath = "Icon/坚韧皮革", .info = "厚实耐磨的皮革，猎人最爱拿来做靴子（防御+2）。", .basePrice = 50},
    ItemRow{.id = "皮料3", .name = "狂暴兽皮", .type = "皮革原料", .iconPath = "Icon/狂暴兽皮", .info = "发狂的巨兽留下的红褐色皮毛，摸上去还有余温。", .basePrice = 80},
    ItemRow{.id = "皮革3", .name = "硬化皮革", .type = "皮革", .iconPath = "Icon/硬化皮革", .info = "用蜡反复煮过的硬皮，可挡住寻常箭矢（防御+4）。", .basePrice = 200},
    ItemRow{.id = "灵狐皮", .name = "灵狐皮", .type = "皮革原料", .iconPath = "Icon/灵狐皮", .info = "雪林里银狐换下的冬毛，轻软得几乎没有重量。", .basePrice = 300},
    ItemRow{.id = "灵狐皮革", .name = "灵狐皮革", .type = "皮革", .iconPath = "Icon/灵狐皮革", .info = "灵狐皮制成的软革，穿上脚步会变轻（防御+6）。", .basePrice = 800},
    ItemRow{.id = "玄甲兽皮", .name = "玄甲兽皮", .type = "皮革原料", .iconPath = "Icon/玄甲兽皮", .info = "披甲巨兽的背皮，表面长着一层细鳞。", .basePrice = 1000},
    ItemRow{.id = "玄甲皮革", .name = "玄甲皮革", .type = "皮革", .iconPath = "Icon/玄甲皮革", .info = "鳞片朝外缝制的黑色皮革，刀砍上去直冒火星（防御+9）。", .basePrice = 2500},
    ItemRow{.id = "妖麟皮", .name = "妖麟皮", .type = "皮革原料", .iconPath = "Icon/妖麟皮", .info = "沼泽深处怪兽褪下的鳞皮，在暗处会泛出绿光。", .basePrice = 5000},
    ItemRow{.id = "妖麟革", .name = "妖麟革", .type = "皮革", .iconPath = "Icon/妖麟革", .info = "妖麟皮鞣成的皮革，不怕水也不怕火（防御+13）。", .basePrice = 15000},
    ItemRow{.id = "神兽云皮", .name = "神兽云皮", .type = "皮革原料", .iconPath = "Icon/神兽云皮", .info = "只在云端出没的神兽留下的白皮，摸起来像棉花。", .basePrice = 20000},
    ItemRow{.id = "云锦天皮", .name = "云锦天皮", .type = "皮革", .iconPath = "Icon/云锦天皮", .info = "神兽云皮织成的软甲料子，刀枪难入（防御+20）。", .basePrice = 80000},
    ItemRow{.id = "布料1", .name = "粗麻", .type = "布料原料", .iconPath = "Icon/Item/粗麻", .info = "田埂边割下的麻秆，剥开就是粗糙的纤维。", .basePrice = 3},
    ItemRow{.id = "布1", .name = "粗麻布", .type = "布料", .iconPath = "Icon/Item/粗麻布", .info = "粗麻编织而成的基础布料，可制作平民衣物或绷带（防御+1）。", .basePrice = 8},
    ItemRow{.id = "布料2", .name = "细麻", .type = "布料原料", .iconPath = "Icon/Item/细麻", .info = "反复捶打梳理过的麻线，比粗麻柔软许多。", .basePrice = 15},
    ItemRow{.id = "布2", .name = "细麻布", .type = "布料", .iconPath = "Icon/Item/细麻布", .info = "织得密密的细麻布，适合做旅人的斗篷（防御+2）。", .basePrice = 35},
    ItemRow{.id = "布料3", .name = "蚕丝", .type = "布料原料", .iconPath = "Icon/Item/蚕丝", .info = "桑园里收来的蚕茧抽出的丝，又细又亮。", .basePrice = 50},
    ItemRow{.id = "布3", .name = "云蚕丝", .type = "布料", .iconPath = "Icon/云蚕丝", .info = "蚕丝织成的薄绸，轻得像一片云（防御+3）。", .basePrice = 120},
    ItemRow{.id = "冰蚕丝", .name = "冰蚕丝", .type = "布料原料", .iconPath = "Icon/冰蚕丝", .info = "雪山冰蚕吐出的丝，夏天摸着也凉丝丝的。", .basePrice = 200},
    ItemRow{.id = "冰蚕锦", .name = "冰蚕锦", .type = "布料", .iconPath = "Icon/冰蚕锦", .info = "冰蚕丝织成的锦缎，能挡住灼热的火星（防御+5）。", .basePrice = 500},
    ItemRow{.id = "炎棉", .name = "炎棉", .type = "布料原料", .iconPath = "Icon/炎棉", .info = "长在火山坡上的红色棉花，点火也烧不着。", .basePrice = 800},
    ItemRow{.id = "炎棉锦", .name = "炎棉锦", .type = "布料", .iconPath = "Icon/炎棉锦", .info = "炎棉纺成的厚锦，冬天穿上暖得冒汗（防御+8）。", .basePrice = 2000},
    ItemRow{.id = "天蚕丝", .name = "天蚕丝", .type = "布料原料", .iconPath = "Icon/天蚕丝", .info = "传说中天蚕吐的金丝，一根就能吊起一头牛。", .basePrice = 3000},
    ItemRow{.id = "天蚕锦", .name = "天蚕锦", .type = "布料", .iconPath = "Icon/天蚕锦", .info = "天蚕丝织成的金色锦缎，刀刃划过不留痕（防御+12）。", .basePrice = 8000},
    ItemRow{.id = "霓裳羽", .name = "霓裳羽", .type = "布料原料", .iconPath = "Icon/霓裳羽", .info = "彩霞鸟落下的七色羽毛，阳光下会变换颜色。", .basePrice = 15000},
    ItemRow{.id = "霓裳仙锦", .name = "霓裳仙锦", .type = "布料", .iconPath = "Icon/霓裳仙锦", .info = "霓裳羽织入丝线的彩锦，穿上仿佛踏着云霞（防御+18）。", .basePrice = 50000},
};
// clang-format on

Item itemOf(const ItemRow& row)
{
    // Starts from Item's own defaults and overwrites the fields a row knows. isHero碎片 and isCanUse
    // have no column, so they stay false in each template, 英雄碎片 included.
    Item item;
    item.id = std::string(row.id);
    item.name = std::string(row.name);
    item.bigType = std::string(row.bigType);
    item.type = std::string(row.type);
    item.iconPath = std::string(row.iconPath);
    item.itemRarity = row.rarity;
    item.info = std::string(row.info);
    item.memo = std::string(row.memo);
    item.basePrice = row.basePrice;
    return item;
}

} // namespace

// Gives the one table of the process by reference, which stays good until static objects are
// destroyed at exit.
const KeyedTable<Item>& itemCatalogue()
{
    // A function-local static is built by the first caller, while other threads that arrive
    // meanwhile wait for it; later calls skip the lambda. Unlike a table at namespace scope, it is
    // also complete for code in another source file that asks for it during static initialisation.
    static const KeyedTable<Item> table = [] {
        KeyedTable<Item> items;
        // Row order becomes entry order, so moving a row also moves its item in the list that
        // itemIconEntries makes. The templates are const, so a holder has to copy the Item before
        // altering it.
        for (const auto& row : itemRows)
            items.add(std::string(row.id), std::make_shared<const Item>(itemOf(row)));
        return items;
    }();
    return table;
}

// Looks up by id, not by display name: 战士升级书 finds the item, while its name 战士经验 is a miss. The
// returned pointer shares ownership of the template, so it may be kept without copying the Item.
std::shared_ptr<const Item> findItem(std::string_view id)
{
    auto item = itemCatalogue().find(id);
    // A miss is logged and then handed on as null, so the caller has to test the result before
    // using it. Asking again for the same unknown id logs again.
    if (!item)
        logWarning("获取Item失败=> {}", id);
    return item;
}

} // namespace zorvak
