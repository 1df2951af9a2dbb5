/*
 * Stores what the game reports about its matches and climbs, and serves the question board, the
 * redeem check and the log. Parameters are read and checked before anything is written, so a
 * refused request leaves no record behind. For the two line-up uploads, request.lineup also fills
 * a LineupCheck, from which the handler decides whether the record counts as playable. Answers are
 * short plain texts, except for the question list, which is JSON.
 */
#include "server/record_actions.h"

#include "server/json_text.h"

#include <algorithm>

namespace zorvak::server {
namespace {

constexpr int longestQuestionRange = 100;

// Bounds on stored texts, in the UTF-16 units in which the game counts.
constexpr std::size_t longestMapName = 32;
constexpr std::size_t longestQuestion = 500;
constexpr std::size_t longestMessage = 200;
constexpr std::size_t longestCode = 64;
constexpr std::size_t longestLogText = 1000;

// A round count is 10 plus the floors in the upload: 11 for one floor, 15 for all five.
constexpr int lostFirstFloorRoundCount = 11;
constexpr int climbedRoundCount = 15;

} // namespace

Answer getQandAList(const Request& request)
{
    int first = request.number("startIndex", 1);
    int last = request.number("endIndex", first);
    // From 1 to 100 the difference is 99, which passes; from 1 to 101 it is 100 and is refused.
    if (last - first >= longestQuestionRange)
        throw Refusal{400, "range is too long"};
    std::vector<std::string> list;
    for (const Question& question : request.store.questions(first, last)) {
        JsonObjectText entry;
        entry.add("ID", question.id)
            .add("Questions", question.text)
            .add("QuestionsUp", question.upvotes)
            .add("QCreateTime", question.createTime)
            .add("Answers", question.answer);
        // A missing value is written as null rather than left out, so that every entry has the
        // same keys.
        if (question.answerUpvotes)
            entry.add("AnswersUp", *question.answerUpvotes);
        else
            entry.addNull("AnswersUp");
        if (question.answerTime)
            entry.add("ACreateTime", *question.answerTime);
        else
            entry.addNull("ACreateTime");
        list.push_back(entry.text());
    }
    return jsonAnswer(jsonList(list));
}

Answer addQandA(const Request& request)
{
    const std::string& question = request.text("Q", longestQuestion, false);
    return textAnswer(std::to_string(request.store.addQuestion(question)));
}

Answer addData(const Request& request)
{
    // Filled while the upload below is being built, so it may be read only after that.
    LineupCheck check;
    LadderUpload upload{.userName = request.userName(),
                        .score = request.number("score"),
                        .playPos = request.value("playpos"),
                        .mapName = request.text("mapname", longestMapName),
                        .json = request.lineup(LineupKind::Ladder, check)};
    if (!isMapSide(upload.playPos))
        throw Refusal{400, "playpos is neither 左 nor 右"};
    // An unknown map or an unplayable line-up does not refuse the upload: the record is stored all
    // the same, marked as not playable.
    upload.playable = check.playable && isLadderMap(upload.mapName);
    return textAnswer(std::to_string(request.store.addLadder(upload)));
}

Answer addTowerData(const Request& request)
{
    LineupCheck check;
    ClimbUpload upload{.userName = request.userName(),
                       .score = request.number("score"),
                       .roundCount = request.number("roundcount", lostFirstFloorRoundCount, climbedRoundCount),
                       .isMaster = request.number("istowermaster", 0, 1) == 1,
                       .message = request.text("message", longestMessage),
                       .json = request.lineup(LineupKind::Tower, check)};
    // A climb that ends on a lost floor holds the floors up to that one; a finished climb holds all five.
    upload.floors = check.rounds;
    // For example, a round count of 13 needs exactly three floors in the line-up.
    if (upload.roundCount - 10 != upload.floors)
        throw Refusal{400, "roundcount does not match the floors of datajson"};
    if (upload.isMaster && upload.roundCount != climbedRoundCount)
        throw Refusal{400, "a master climbed all floors"};
    upload.playable = check.playable;
    return textAnswer(std::to_string(request.store.addClimb(upload)));
}

Answer updateLadderWin(const Request& request)
{
    // Told from the stored line-up's side: 1 means that it won, not the player who sends the
    // request.
    bool storedLineupWon = request.number("win", 0, 1) == 1;
    if (!request.store.countLadderResult(request.number("id"), storedLineupWon))
        throw Refusal{404, "no such record"};
    return textAnswer("ok");
}

Answer checkRedeemCode(const Request& request)
{
    const std::string& code = request.text("code", longestCode);
    // The comparison is exact, including case. Nothing is used up, so asking again about the same
    // code gives the same answer, and an unknown code is a normal "0" rather than an error.
    bool valid = std::find(request.redeemCodes.begin(), request.redeemCodes.end(), code) != request.redeemCodes.end();
    return textAnswer(valid ? "1" : "0");
}

Answer addLog(const Request& request)
{
    const std::string& playName = request.text("playname", longestLogText);
    const std::string& eventName = request.text("eventname", longestLogText);
    request.store.addLog(playName, eventName);
    return textAnswer("ok");
}

} // namespace zorvak::server
