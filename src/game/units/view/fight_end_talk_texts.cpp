// The win and loss lines of the end talk: short remarks of the fighters, a boast or a sigh of relief after a win, a
// grumble about luck or the line-up after a loss. Each list is one text split at "|"; each line is at most twenty
// characters.

#include "game/units/view/panel_fight_end_talk.h"
#include "platform/random.h"

#include <string_view>

namespace zorvak::CommonFightEndTalk {
namespace {

// The pieces join into one text, so each piece but the last must end with a bar; without it, the
// last remark of one piece and the first of the next would become a single line. The text itself
// must not end with a bar, as that would add an empty remark.
constexpr std::string_view kWinText =
    "赢了！今晚加鸡腿|就这？再来一局|稳住，我们能赢|配合满分！|这波操作我给满分|我就说能赢吧|"
    "手感火热，停不下来|大家辛苦啦|刚才那一下太帅了|对面别灰心哈|胜利的味道真好|谁说我们不行的|"
    "节奏全在掌控中|下一关也交给我|打得漂亮，队友们|这阵型果然靠谱|我都没怎么出力|差点就翻车了，呼|"
    "幸好奶妈在|技能全中，舒服|感谢前排扛伤|射手今天真准|不愧是我们|赢得轻轻松松|先赢一局再说|"
    "胜利属于我们|这波不亏|开心！去领奖励|今天状态真不错|我宣布这局最佳是我|你们看到我的暴击没|"
    "团战赢了就是赢了|差一点就被反打了|心跳都快停了|这波叫教科书级别|下次让对面先手|"
    "完美收官|刚刚好够用|我早就算好了|走位风骚，无人能挡|这局打得真顺|配合越来越默契了|"
    "再赢一把就升级|终于赢了一把|连胜继续！|对手也挺强的|有惊无险|回去好好休息|"
    "今天的我无人能挡|这就是团队的力量|一个都没跑掉|漂亮的收割|残血反杀，刺激|"
    "感觉自己又变强了|前排太硬了|后排输出爆炸|这把能吹一年|赢了也别骄傲哈|"
    "运气也是实力的一部分|下回也这么打|别走，再来一局|胜利来之不易|这局我很满意|"
    "对面阵容被看穿了|站位就是关键|技能冷却刚刚好|大家都是功臣|打完收工|"
    "我的剑还没热身呢|赢啦赢啦|谁还敢来挑战|稳扎稳打才是王道|关键时刻没掉链子|"
    "这配合绝了|我就知道会赢|多亏了那个眩晕|赢得漂亮，干杯|好险，还剩一点血|"
    "这局可以写进战报|我们是最强小队|今天运气在我们这边|奖励拿到手软|再接再厉|"
    "这波全员存活|冲锋陷阵，痛快|小胜一场，继续努力|对面下次加油|一起去庆祝吧|"
    "这场赢得好踏实|全队发挥稳定";

// The same joining rule holds here. The number of remarks is free to differ from the win list,
// since the draw adapts to the length of the list.
constexpr std::string_view kFailText = "输了，下次再来|对面也太强了吧|我刚才卡了一下|运气不太好|前排怎么先倒了|"
                                       "奶妈呢？奶妈去哪了|我的技能没放出来|差一点就赢了|阵型摆错了|下次我站前面|"
                                       "这局不算，重来|对面有挂吧，开玩笑|没事，输一局而已|我还没发力呢|输得心服口服|"
                                       "是我的锅，我认|谁把我推到前排的|射手怎么不打人|刚才那个暴击好疼|大意了，没有闪|"
                                       "下次换个打法|先回去练练|对面的控制太多了|被晕了好几秒|血量差了一点点|"
                                       "我已经尽力了|不要灰心，还有机会|这波真没办法|是时候升级装备了|得多攒点卡牌|"
                                       "走位失误了|冲得太快了|应该先打后排的|被对面算计了|对面配合挺好|"
                                       "输了也要有风度|好吧，这局认了|下把一定赢回来|还是太年轻了|我需要一杯热茶|"
                                       "说好的保护我呢|没想到对面这么硬|技能全被躲了|运气全被对面抽走了|唉，又输了|"
                                       "输一次长一次经验|回去研究阵容|我们下回再战|明明优势在我|翻车现场|"
                                       "谁动了我的站位|前排撑不住啊|后排被切了|输出不够啊|治疗跟不上|"
                                       "被对面一波带走|打得太急了|还差一口气|输给了运气|这局对面赢得漂亮|"
                                       "我先躺会儿|下次带个坦克|这波是我的问题|手滑了一下|"
                                       "对面暴击太离谱|再给我一次机会|没关系，重新来过|反思一下站位|输了，但我很帅|"
                                       "对面的英雄好强|我们还差点火候|下次多带治疗|眩晕来得太快了|差点就翻盘了|"
                                       "大家都辛苦了|别难过，下把加油|我再去练练级|是时候换个阵容|都怪我冲太前|"
                                       "刚才要是放技能就好了|我看错目标了|被远程风筝了|没打过，服气|这局学到了|"
                                       "对面好像早有准备|我的盾碎得太快|后排没人保护|我们需要更多输出|时间不够用啊|"
                                       "打着打着就没血了|要是再快一秒|输了别气馁|休息一下再来|唉，心态崩了一点|"
                                       "今天手气不行|下局换我指挥|再来一盘定胜负|对面赢得不容易|输了，但过程很精彩|"
                                       "先撤退，回头再战|这波打得太乱|集火目标选错了|对面的坦克真硬|还是实力不够|"
                                       "我的剑钝了|下次记得站散一点|被范围技能一锅端|打不过就学习|输了，下把认真点|"
                                       "明天再来挑战|我去喝口水冷静下|这局是个意外|好歹打掉了一半血|我们会变强的|"
                                       "差距不大，继续努力|别看我，我在发呆|对面运气爆棚|下次不会再输了";

// Cuts the text at each bar and keeps empty parts. For "a|b" the first pass takes "a" and moves
// the start to 2; the second finds no bar, takes "b" and moves the start to 4, past the size of 3,
// which ends the loop. An empty text still gives one empty line, so the result is never an empty
// list.
std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The start may equal the size, as after a closing bar; `substr` then gives an empty part
    // instead of throwing.
    while (start <= text.size()) {
        const std::size_t bar = text.find('|', start);
        const std::size_t end = bar == std::string_view::npos ? text.size() : bar;
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The draw is made from this fixed range and not from the list's length. It should stay well above
// the number of remarks, or the later ones could never come up.
constexpr int kDrawRange = 10000;

const std::string& pick(const std::vector<std::string>& lines)
{
    const int drawn = rng().range(0, kDrawRange);
    return lines[static_cast<std::size_t>(drawn) % lines.size()];
}

} // namespace

// The text is split on the first call and kept until the program ends, so references to its lines
// stay valid.
const std::vector<std::string>& winTexts()
{
    static const std::vector<std::string> lines = splitLines(kWinText);
    return lines;
}

const std::vector<std::string>& failTexts()
{
    static const std::vector<std::string> lines = splitLines(kFailText);
    return lines;
}

// Returns a copy, which the caller may change without touching the shared list.
std::string RandomWinText()
{
    return pick(winTexts());
}

std::string RandomFailText()
{
    return pick(failTexts());
}

} // namespace zorvak::CommonFightEndTalk
