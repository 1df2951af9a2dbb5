/*
 * Picks random nicknames and shop tips from texts built into the program. Nicknames sit in one
 * '|'-separated string that is scanned anew on each request, so the list can be edited without
 * keeping a count beside it.
 */
#include "game/units/common/common.h"

#include <array>
#include <string_view>

namespace zorvak {
namespace {

/// Player nicknames for line-ups without a name, one text with '|' between entries, as the name button shows them.
constexpr std::string_view kNicknames =
    "咸鱼翻身|风中的土豆|一只小蘑菇|今晚吃火锅|摸鱼大师|键盘侠客|夜猫子阿强|不想上班|糖醋排骨|奶茶续命|"
    "月下独酌|西瓜太甜|晚风吹过|小熊软糖|老铁六六六|拖延症晚期|躺平青年|芝士就是力量|一杯凉白开|梦游的鱼|"
    "锅包肉|豆浆油条|半夜不睡|早睡早起|南瓜粥|云朵棉花糖|雨天的猫|北极熊猫|橘子汽水|薄荷味的风|"
    "打野小能手|全场最佳|稳如老狗|菜就多练|再来一局|就差一点点|手速不够|我方辅助|别送了|快跑啊|"
    "铁头娃|大力出奇迹|随缘佛系|欧皇附体|非酋本酋|抽卡必出|肝帝在此|零氪玩家|白嫖党|月卡战士|"
    "Lucky7|NoobMaster|ZzzSleepy|Tofu99|PixelCat|MoonRabbit|Kiwi|Mochi|Biscuit|Pancake|"
    "阿飞|小白|大黄|老王|二狗|阿珍|胖虎|小满|阿木|七七|"
    "炸鸡配可乐|烤红薯|冰镇酸梅汤|辣条大王|螺蛳粉|煎饼果子|糯米团子|麻辣小龙虾|鸡蛋灌饼|桂花糕|"
    "追风少年|逆风翻盘|一波带走|稳住能赢|经济领先|猥琐发育|别浪|团战可以输|塔不能倒|残血反杀|"
    "星星点灯|海边的石头|山间小路|远方的信|秋天的落叶|冬日暖阳|春眠不觉晓|夏天的蝉|一片云|小河流水|"
    "菠萝包|奶黄包|叉烧包|流沙包|豆沙包|肉松饼|蛋挞|双皮奶|杨枝甘露|椰子冻|"
    "会飞的企鹅|爱笑的骆驼|害羞的刺猬|迷路的蜗牛|打盹的狮子|跳舞的章鱼|唱歌的青蛙|发呆的考拉|散步的乌龟|喝茶的兔子|"
    "无敌小钢炮|暴躁老哥|温柔一刀|快乐星球|人间清醒|努力的咸鱼|熬夜冠军|闹钟杀手|"
    "喵喵拳|汪汪队长|咕咕鸽|嘎嘎鸭|哞哞牛|一路向北|天天向上|好运连连|笑口常开|心想事成|满级大佬|新手村村长|村口王大爷|"
    "隔壁小明|路过的勇者";

/// The tips of the card shops.
constexpr std::array<std::string_view, 7> kTips{
    "三张相同的卡牌会合成一张更高级的卡牌",
    "卡牌最高可以升到三级",
    "融合技能往往比普通技能更强",
    "针对对手的阵容挑选卡牌才能赢，商店的运气也很重要",
    "俗话说：爆发怕血厚，血厚怕输出，输出怕被放风筝",
    "一直攒着不用的人，最后很少能成功",
    "把金币全花在升级上？你的钱包已经在哭了",
};

// The index must lie between 0 and nicknameCount() - 1. Each pass cuts one entry and its separator
// off the front.
std::string_view nicknameAt(int index)
{
    std::string_view rest = kNicknames;
    for (int i = 0; i < index; ++i)
        rest.remove_prefix(rest.find('|') + 1);
    // The last entry has no separator after it; find then gives npos and substr takes the whole
    // remainder.
    return rest.substr(0, rest.find('|'));
}

int nicknameCount()
{
    // Entries outnumber separators by one, so "a|b|c" counts 3. A trailing '|' would add an empty
    // name.
    int count = 1;
    for (char c : kNicknames)
        count += c == '|' ? 1 : 0;
    return count;
}

} // namespace

std::string Common::GetRandomName()
{
    constexpr int kDrawSpan = 10000;
    // Unless the count divides 10000 exactly, names near the front come up very slightly more
    // often.
    const int index = rng().range(0, kDrawSpan) % nicknameCount();
    return std::string(nicknameAt(index));
}

std::string Common::GetRandomTip()
{
    return std::string(kTips[static_cast<std::size_t>(rng().range(0, static_cast<int>(kTips.size())))]);
}

} // namespace zorvak
