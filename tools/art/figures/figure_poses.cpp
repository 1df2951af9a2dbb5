// Writes, for every figure and colour skin, one SVG strip of the figure in its idle, run, attack and death poses and
// a small idle at the size of a crowded battle, composed from the pieces that the skeleton player places. The
// figure sheet script renders the strips with the game's SVG loader and labels them.
//
//     zorvak-figure-poses ASSETS_PICTURES_FOLDER OUT_FOLDER
#include "content/figures/figures.h"
#include "engine/skeleton/shared_rigs.h"
#include "engine/skeleton/skeleton_player.h"
#include "game/core/catalogue/hero_catalogue.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace zorvak;
namespace figures = content::figures;

struct PoseRow {
    std::string_view motion;
    float time;
};

// Idle at its deepest breath, run mid-stride, attack as the strike lands, death once fallen.
constexpr PoseRow kPoses[] = {
    {skeleton::motion::kIdle, 0.6f},
    {skeleton::motion::kRun, 0.12f},
    {skeleton::motion::kAttack, 0.34f},
    {skeleton::motion::kDeath, 0.8f},
};

constexpr float kCell = 180;          // px per pose
constexpr float kScale = 1.0f;        // px per rig unit in the big poses
constexpr float kSmallHeight = 60;    // px of the small idle
constexpr float kFigureHeight = 140;  // rig units, the height the small idle is scaled from
constexpr float kGround = kCell - 24; // px from the top of a cell to the ground line

struct Piece {
    float width = 1;
    float height = 1;
    std::string inner;
};

Piece readPiece(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string svg = text.str();
    Piece piece;
    const auto box = svg.find("viewBox=\"");
    if (box != std::string::npos) {
        std::istringstream numbers(svg.substr(box + 9));
        float x = 0;
        float y = 0;
        numbers >> x >> y >> piece.width >> piece.height;
    }
    const auto open = svg.find('>', svg.find("<svg"));
    const auto close = svg.rfind("</svg>");
    if (open != std::string::npos && close != std::string::npos)
        piece.inner = svg.substr(open + 1, close - open - 1);
    return piece;
}

/// The pieces of one pose, placed so that the figure's feet stand at (x, ground) and one rig unit is `scale` px.
void writePose(std::ostream& out, const std::filesystem::path& pictures, const skeleton::SkeletonPlayer& player,
               float x, float ground, float scale)
{
    for (const skeleton::DrawItem& item : player.drawItems()) {
        const Piece piece = readPiece(pictures / (std::string(item.picture) + ".svg"));
        const Affine2& t = item.transform;
        const float a = scale * t.xAxis.x / piece.width;
        const float b = -scale * t.xAxis.y / piece.width;
        const float c = -scale * t.yAxis.x / piece.height;
        const float d = scale * t.yAxis.y / piece.height;
        const float e = x + scale * (t.origin.x - 0.5f * t.xAxis.x + 0.5f * t.yAxis.x);
        const float f = ground - scale * (t.origin.y - 0.5f * t.xAxis.y + 0.5f * t.yAxis.y);
        out << fmt::format("<g transform=\"matrix({} {} {} {} {} {})\">{}</g>\n", a, b, c, d, e, f, piece.inner);
    }
}

/// The side a figure stands on in the sheet: the monsters and the red team skins on the enemy's.
std::string_view sideOf(std::string_view key, std::string_view skin)
{
    if (skin.starts_with("team_red"))
        return figures::kEnemySideSkin;
    for (const auto& monster : monsterCollection()) {
        const auto look = figures::lookFor(monster->HeroName);
        if (look && look->figure == key)
            return figures::kEnemySideSkin;
    }
    return figures::kPlayerSideSkin;
}

void writeStrip(const std::filesystem::path& pictures, const std::filesystem::path& file, std::string_view key,
                std::string_view skin)
{
    const float width = kCell * (std::size(kPoses) + 0.5f);
    std::ofstream out(file);
    out << fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\" viewBox=\"0 0 {} {}\">\n",
                       width, kCell, width, kCell);
    skeleton::SkeletonPlayer player(figures::figure(key));
    const std::string skins[] = {std::string(skin), std::string(sideOf(key, skin))};
    player.setCombinedSkin(skins);
    float x = kCell / 2;
    for (const PoseRow& pose : kPoses) {
        player.state().setAnimation(0, pose.motion, pose.motion != skeleton::motion::kDeath);
        player.update(pose.time);
        writePose(out, pictures, player, x, kGround, kScale);
        x += kCell;
    }
    player.state().setAnimation(0, skeleton::motion::kIdle, true);
    player.update(0);
    writePose(out, pictures, player, x - kCell / 4, kGround, kSmallHeight / kFigureHeight);
    out << "</svg>\n";
}

/// The figure key, then the game names it serves with the nickname of the first that has one.
std::string labelOf(std::string_view key, std::string_view skin)
{
    std::string label = skin.empty() ? std::string(key) : fmt::format("{} {}", key, skin);
    std::string nickname;
    for (const figures::GameName& name : figures::gameNames()) {
        if (name.figure != key || name.skin != skin)
            continue;
        label += fmt::format("  {}", name.name);
        const auto model = findUnitModel(name.name);
        if (model && nickname.empty())
            nickname = model->Nickname;
    }
    return nickname.empty() ? label : fmt::format("{}  “{}”", label, nickname);
}

} // namespace

int main(int argc, char** argv)
{
    constexpr const char* kUsage = "usage: zorvak-figure-poses ASSETS_PICTURES_FOLDER OUT_FOLDER\n"
                                   "Writes one SVG strip of poses for every figure and skin into OUT_FOLDER.\n";
    const std::string_view first = argc >= 2 ? argv[1] : "";
    if (first == "--help" || first == "-h") {
        std::cout << kUsage;
        return 0;
    }
    if (argc < 3) {
        std::cerr << kUsage;
        return 2;
    }
    const std::filesystem::path pictures = argv[1];
    const std::filesystem::path out = argv[2];
    std::filesystem::create_directories(out);
    int index = 0;
    for (std::string_view key : figures::figureKeys()) {
        const figures::FigureRow* row = figures::findFigureRow(key);
        std::vector<std::string_view> skins{""};
        for (std::string_view skin : figures::listItems(row->skins))
            skins.push_back(skin);
        for (std::string_view skin : skins) {
            writeStrip(pictures, out / fmt::format("{:03}.svg", index), key, skin);
            std::ofstream(out / fmt::format("{:03}.txt", index)) << labelOf(key, skin);
            ++index;
        }
    }
    std::cout << index << " strips\n";
    return 0;
}
