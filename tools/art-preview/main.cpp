// art-preview: renders every procedural mesh of the game into PNG pictures, so
// that art can be judged without the game's renderer.
//
//   art-preview [--out DIR] [--assets DIR] [--backfaces] [--only NAME]
//   art-preview --sprites [--out DIR] [--only SPRITE]
//   art-preview --icons [--out DIR]
//   art-preview --theme-icons SIZES --icon-name NAME [--out DIR]
//
// Writes DIR/contact-sheet.png (every mesh on its own), DIR/board-<palette>.png
// (a sample board in each location's palette, seen from the game's camera
// angle) and DIR/closeup-<palette>.png (the harbour end of that board).
// --backfaces draws faces turned away from the camera in magenta; --only NAME
// draws one mesh of the contact sheet large, into DIR/NAME.png, and nothing else.
// --sprites draws the 2D art instead: DIR/sprites.png and DIR/ui-mock.png
// (sample menus built with the UI kit), or with --only one sprite enlarged
// (see SpriteSheet.h, UiMock.h). --icons draws the web app's icons from the
// game's emblem: DIR/icon-192.png and DIR/icon-512.png. --theme-icons draws the
// desktop's icons, DIR/<N>x<N>/apps/NAME.png for each of the comma-separated
// SIZES (the build installs them into the hicolor theme).

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Levels/TileTemplateData.h"
#include "Levels/TilesConfig.h"
#include "PreviewRenderer.h"
#include "SpriteSheet.h"
#include "UiMock.h"
#include "Scenes/Art/ContentArt.h"
#include "Scenes/Art/Palette.h"
#include "Scenes/Art/SeaArt.h"
#include "Scenes/Art/ShipArt.h"
#include "Scenes/Art/TileArt.h"
#include "engine/Runtime.h"

namespace Art = Orvik::Scenes::Art;
using Engine::Mesh;
using Engine::Quat;
using Engine::Vec3;
using Orvik::Game::TileContentType;
using Orvik::Levels::TileTemplateData;

namespace {

// The choices made on the command line. When several modes are set, main takes the first of icons,
// theme icons and sprites; with none of them it draws the meshes.
struct Options {
    std::filesystem::path out = "art-preview";
    std::filesystem::path assets;
    bool backFaces = false;
    bool sprites = false;
    bool icons = false;
    // Empty means that theme icons were not asked for, as ParseSizes never accepts an empty list.
    std::vector<int> themeSizes;
    std::string iconName;
    std::string only;  // one contact-sheet entry, drawn large
};

// A tile shape with its loaded template. The id names its entry on the contact sheet and is what
// BoardTile::kind is matched against.
struct Kind {
    std::string id;
    TileTemplateData data;
};

// One mesh at one pose. The mesh is borrowed, so it must outlive the list and must not move.
struct Placed {
    const Mesh* mesh;
    Vec3 position;
    Quat rotation;
};

// The fog range follows the camera's distance, so near and far shots are fogged alike. At distance
// 21 it runs from 14.7 to 52.5, and the point aimed at gets a sixth of the palette's fogAmount: (1
// - 0.7) / (2.5 - 0.7).
ArtPreview::Lighting LightingOf(const Art::Palette& palette, float distance) {
    ArtPreview::Lighting l;
    l.light = palette.lightColor;
    l.direction = palette.lightDirection;
    l.ambient = palette.ambient;
    l.fog = palette.fog;
    l.fogAmount = palette.fogAmount;
    l.fogStart = distance * 0.7f;
    l.fogEnd = distance * 2.5f;
    return l;
}

// A camera looking at a point from a direction given as yaw and pitch.
Engine::CameraView Aim(Vec3 target, float yaw, float pitch, float distance, float fov, Engine::Vec2 screen) {
    const Quat rotation = Quat::FromEuler(pitch, yaw, 0);
    const Vec3 forward = rotation * Vec3::Forward();
    // Backing away from the target along the view direction keeps it in the centre of the picture.
    // Of the lens, the preview renderer reads only the vertical field of view.
    return Engine::CameraView(target - forward * distance, rotation, {fov, 0.05f, 200.0f}, screen);
}

// Returns 0, 1 when a picture could not be written, 2 for an unknown --only name.
int ContactSheet(const Options& options, const std::vector<Kind>& kinds) {
    const Art::Palette palette = Art::Palette::Fjord();
    struct Entry {
        std::string name;
        Mesh mesh;
        float yaw, pitch;
    };
    std::vector<Entry> entries;
    // The tile kinds come first, each seen from the same side and pitch so that their shapes
    // compare directly.
    for (const Kind& kind : kinds) entries.push_back({kind.id, Art::BuildTile(kind.data, palette), 0, 50});
    entries.push_back({"hex base", Art::BuildHexBase(palette), 20, 30});
    entries.push_back({"hex wall", Art::BuildHexWall(palette), 0, 20});
    entries.push_back({"sea", Art::BuildSea(palette.sea, {.size = 6, .cells = 6, .swell = 0.05f}), 0, 40});
    entries.push_back({"drakkar", Art::BuildDrakkar(), 145, 25});
    entries.push_back({"drakkar astern", Art::BuildDrakkar(), 20, 50});
    entries.push_back({"water plume", Art::BuildWaterPlume(), 160, 45});
    entries.push_back({"castle", Art::BuildCastle(), 145, 30});
    entries.push_back({"tower", Art::BuildTower(), 150, 25});
    Art::ShipyardArt yard = Art::BuildShipyard();
    // A copy, so that the yard can also be listed below without its provisions.
    Mesh whole = yard.yard;
    for (const Mesh& p : yard.provisions) whole.Append(p);
    entries.push_back({"shipyard", whole, 145, 35});
    entries.push_back({"shipyard yard only", yard.yard, 145, 35});
    for (std::size_t i = 0; i < yard.provisions.size(); ++i)
        entries.push_back({"provision " + std::to_string(i + 1), yard.provisions[i], 145, 35});

    if (!options.only.empty()) {
        std::vector<Entry> chosen;
        // Entries that share the name are all kept, one below the other. The move empties the old
        // list, which is replaced just after.
        for (Entry& e : entries)
            if (e.name == options.only) chosen.push_back(std::move(e));
        if (chosen.empty()) {
            std::fprintf(stderr, "art-preview: no mesh named \"%s\"\n", options.only.c_str());
            return 2;
        }
        entries = std::move(chosen);
    }
    const int cell = options.only.empty() ? 320 : 900, columns = options.only.empty() ? 5 : 1;
    // Rounds up, so a part-filled last row still gets its space: 13 entries in 5 columns give 17 /
    // 5 = 3 rows.
    const int rows = static_cast<int>((entries.size() + columns - 1) / columns);
    ArtPreview::PreviewRenderer renderer(cell * columns, cell * rows, 2);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        // Rows are counted from the top but viewports from the bottom, hence the flip. The inset
        // of one pixel leaves the renderer's initial black showing as a line between cells.
        const ArtPreview::Viewport view{col * cell + 1, (rows - 1 - row) * cell + 1, cell - 2, cell - 2};
        renderer.Clear(view, palette.horizon, palette.sky);
        const Engine::Bounds bounds = entries[i].mesh.ComputeBounds();
        // Half the diagonal of the bounds is the radius of a sphere around the mesh, so the mesh
        // fits from any angle. The minimum keeps the camera off the target when a mesh is tiny.
        const float radius = std::max(0.05f, bounds.Size().Length() * 0.5f);
        const float fov = 35.0f;
        // The distance at which that sphere just touches the edges of the view, plus 5 percent.
        // Radius 1 at 35 degrees gives 1 / sin(17.5) * 1.05, about 3.49. It relies on the square
        // view, where the horizontal angle equals the vertical one.
        const float distance = radius / std::sin(fov * 0.5f * Engine::DegToRad) * 1.05f;
        const auto camera = Aim(bounds.Center(), entries[i].yaw, entries[i].pitch, distance, fov,
                                {static_cast<float>(view.width), static_cast<float>(view.height)});
        ArtPreview::Lighting lighting = LightingOf(palette, distance);
        // LightingOf would otherwise put part of the palette's fog over the mesh.
        lighting.fogAmount = 0;
        renderer.Draw(entries[i].mesh, camera, view, lighting, {}, {}, Vec3::One(), options.backFaces);
        // Flushed before the label is written, so that transparent faces do not blend over the
        // text.
        renderer.FlushTransparent();
        // Text counts from the top, so the row is used here without the flip.
        renderer.Text(entries[i].name, col * cell + 8, row * cell + 8, Engine::Color::Hex(0x20303A), 2);
        std::printf("%-20s %6zu vertices %6zu triangles\n", entries[i].name.c_str(), entries[i].mesh.VertexCount(),
                    entries[i].mesh.TriangleCount());
    }
    std::string file = options.only.empty() ? "contact-sheet" : options.only;
    for (char& c : file)
        if (c == ' ') c = '-';
    const auto path = (options.out / (file + ".png")).string();
    if (!renderer.WritePng(path)) {
        std::fprintf(stderr, "art-preview: cannot write %s\n", path.c_str());
        return 1;
    }
    std::printf("%s\n", path.c_str());
    return 0;
}

// A small board: a route from the harbour past a tower and a shipyard to the
// castle, with a few other tiles around it.
struct BoardTile {
    // Cell coordinates on a hex grid where each step in y also shifts half a cell in x; see
    // toWorld in Board. The rotation counts sixths of a turn, and kind must equal a tile id, or
    // only the bare base is drawn.
    int x, y;
    const char* kind;
    int rotation;
    TileContentType content;
};
// The close-up aims at the tile that holds the Drakkar; without one it would aim near the origin.
// If there were several, the last would win.
const BoardTile BOARD[] = {
    {0, 0, "start", 0, TileContentType::Drakkar},   {1, 0, "straight", 0, TileContentType::Tower},
    {2, 0, "curve_wide", 0, TileContentType::None}, {3, 0, "straight", 1, TileContentType::None},
    {-1, 1, "curve_sharp", 2, TileContentType::None}, {0, 1, "triple", 2, TileContentType::None},
    {1, 1, "curve_sharp", 1, TileContentType::None}, {2, 1, "fork", 5, TileContentType::Shipyard},
    {3, 1, "castle", 0, TileContentType::Castle},    {-1, 2, "castle_straight", 3, TileContentType::None},
    {0, 2, "straight", 3, TileContentType::None},   {1, 2, "deadend", 4, TileContentType::Tower},
    {2, 2, "start_fork", 2, TileContentType::None},
};

// Tells Board which sides of a tile are open.
bool HasTile(int x, int y) {
    for (const BoardTile& t : BOARD)
        if (t.x == x && t.y == y) return true;
    return false;
}

// Returns 0, or 1 when a picture could not be written.
int Board(const Options& options, const std::vector<Kind>& kinds, const Art::Palette& palette) {
    // Width and height of a hexagon with sides of 1 and a corner pointing along z.
    const Engine::Vec2 size{1.7320508f, 2.0f};
    auto toWorld = [&](int x, int y) {
        // Rows overlap by a quarter of the height, so they are 1.5 apart. Cell (1,2) lands at x
        // 1.732 + 1.732 = 3.464 and z 3.
        return Vec3{size.x * static_cast<float>(x) + size.x * static_cast<float>(y) * 0.5f, 0,
                    size.y * static_cast<float>(y) * 0.75f};
    };
    std::vector<Mesh> tileMeshes;
    // Same order as kinds, so one index serves both. The list is complete before the scene takes
    // pointers into it; growing it later would leave them dangling.
    for (const Kind& kind : kinds) tileMeshes.push_back(Art::BuildTile(kind.data, palette));
    const Mesh base = Art::BuildHexBase(palette), wall = Art::BuildHexWall(palette);
    const Mesh sea = Art::BuildSea(palette.sea), ship = Art::BuildDrakkar(), plume = Art::BuildWaterPlume();
    const Mesh castle = Art::BuildCastle(), tower = Art::BuildTower();
    const Art::ShipyardArt yard = Art::BuildShipyard();

    std::vector<Placed> scene;
    Vec3 centre{};
    Vec3 harbour{};
    for (const BoardTile& t : BOARD) {
        const Vec3 world = toWorld(t.x, t.y);
        centre += world;
        const Quat turn = Quat::FromEuler(0, 60.0f * static_cast<float>(t.rotation), 0);
        scene.push_back({&base, world, {}});
        // These are the two neighbours on the camera's side, as both shots look along +z. A wall
        // is added when either is missing: (0,0) gets one, while (1,1) has (1,0) and (2,0) in
        // front and gets none.
        if (!HasTile(t.x, t.y - 1) || !HasTile(t.x + 1, t.y - 1)) scene.push_back({&wall, world, {}});
        std::size_t k = 0;
        while (k < kinds.size() && kinds[k].id != t.kind) ++k;
        // An unknown kind keeps its base and perhaps its wall, but gets no tile and no content.
        if (k == kinds.size()) continue;
        scene.push_back({&tileMeshes[k], world, turn});
        const auto* placement = kinds[k].data.GetPlacement(t.content);
        // The template has no place for this content, so the tile stays empty.
        if (!placement) continue;
        // The placement is given in the unturned tile's space, so its offset turns with the tile.
        // The yaw below adds the same turn: a rotation of 5 adds 300 degrees.
        const Vec3 at = world + turn * placement->position;
        const Quat facing = Quat::FromEuler(0, placement->yaw + 60.0f * static_cast<float>(t.rotation), 0);
        switch (t.content) {
            case TileContentType::Drakkar:
                harbour = at;
                scene.push_back({&ship, at, facing});
                // The offset lies along the ship's own axis, so the plume stays at the stern
                // whichever way the ship faces.
                scene.push_back({&plume, at + facing * Vec3{0, 0, Art::ShipShape::STERN_Z}, facing});
                break;
            case TileContentType::Castle: scene.push_back({&castle, at, facing}); break;
            case TileContentType::Tower: scene.push_back({&tower, at, facing}); break;
            case TileContentType::Shipyard:
                scene.push_back({&yard.yard, at, facing});
                // The provisions use the yard's pose unchanged, as their meshes are modelled in
                // its space.
                for (const Mesh& p : yard.provisions) scene.push_back({&p, at, facing});
                break;
            default: break;
        }
    }
    // The mean of the tile positions, which the wide shot and the sea are centred on.
    centre = centre / static_cast<float>(std::size(BOARD));
    scene.push_back({&sea, {centre.x, Art::TileShape::SEA_LEVEL, centre.z}, {}});

    struct Shot {
        std::string file;
        Vec3 target;
        float distance;
    };
    const Shot shots[] = {{"board-" + palette.name + ".png", centre + Vec3{0, 0, -0.4f}, 21.0f},
                          {"closeup-" + palette.name + ".png", harbour + Vec3{0.7f, 0, 0.8f}, 8.0f}};
    for (const Shot& shot : shots) {
        const int width = 720, height = 1280;
        // A fresh renderer for each shot, so no depth or colour carries over; the scene itself is
        // shared.
        ArtPreview::PreviewRenderer renderer(width, height, 2);
        const ArtPreview::Viewport view{0, 0, width, height};
        renderer.Clear(view, palette.horizon, palette.sky);
        const auto camera = Aim(shot.target, 0, 50, shot.distance, 40.0f, {static_cast<float>(width), static_cast<float>(height)});
        const ArtPreview::Lighting lighting = LightingOf(palette, shot.distance);
        for (const Placed& p : scene)
            renderer.Draw(*p.mesh, camera, view, lighting, p.position, p.rotation, Vec3::One(), options.backFaces);
        // One flush after the whole scene, so transparent faces blend over the finished opaque
        // board and not over tiles half drawn.
        renderer.FlushTransparent();
        const auto path = (options.out / shot.file).string();
        if (!renderer.WritePng(path)) {
            std::fprintf(stderr, "art-preview: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s\n", path.c_str());
    }
    return 0;
}

// "16,32,48": sizes from 1 to 1024 pixels; false for anything else.
bool ParseSizes(const std::string& text, std::vector<int>& sizes) {
    sizes.clear();
    std::size_t start = 0;
    // The equal sign matters: after a trailing comma, as in "16,", start equals the length, and
    // one more round finds an empty item and rejects the text. Without the comma, start ends one
    // past the length and the loop stops.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, end - start);
        // Digits alone rule out signs and spaces, and at most four of them keep stoi from
        // overflowing. Empty text fails here too, as one empty item.
        if (item.empty() || item.size() > 4 || item.find_first_not_of("0123456789") != std::string::npos) return false;
        const int size = std::stoi(item);
        if (size < 1 || size > 1024) return false;
        sizes.push_back(size);
        start = end + 1;
    }
    return !sizes.empty();
}

}  // namespace

// Reads the arguments, then runs one mode under a single runtime. The exit status is 0 for
// success, 1 for a failure and 2 for bad usage or an unknown name.
int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that lacks its value matches no branch and ends in the usage text.
        if ((arg == "--out" || arg == "--assets") && i + 1 < argc) {
            (arg == "--out" ? options.out : options.assets) = argv[++i];
        } else if (arg == "--only" && i + 1 < argc) {
            options.only = argv[++i];
        } else if (arg == "--backfaces") {
            options.backFaces = true;
        } else if (arg == "--sprites") {
            options.sprites = true;
        } else if (arg == "--icons") {
            options.icons = true;
        } else if (arg == "--theme-icons" && i + 1 < argc && ParseSizes(argv[i + 1], options.themeSizes)) {
            // ParseSizes has already read the next argument in the condition, so it is only
            // stepped over here.
            ++i;
        } else if (arg == "--icon-name" && i + 1 < argc) {
            options.iconName = argv[++i];
        } else {
            std::fputs("usage: art-preview [--out DIR] [--assets DIR] [--backfaces] [--only NAME]\n"
                       "       art-preview --sprites [--out DIR] [--only SPRITE]\n"
                       "       art-preview --icons [--out DIR]\n"
                       "       art-preview --theme-icons SIZES --icon-name NAME [--out DIR]\n",
                       stderr);
            return arg == "--help" || arg == "-h" ? 0 : 2;
        }
    }
    try {
        // Stays alive for the rest of the block, because the sprite sheet and the menus need a
        // running runtime.
        Engine::Runtime runtime({.assetRoot = options.assets});
        // Made before any drawing, since the PNG writer does not create folders.
        std::filesystem::create_directories(options.out);
        if (options.icons) return ArtPreview::AppIcons(options.out);
        if (!options.themeSizes.empty()) {
            if (options.iconName.empty()) {
                std::fputs("art-preview: --theme-icons needs --icon-name\n", stderr);
                return 2;
            }
            return ArtPreview::ThemeIcons(options.out, options.themeSizes, options.iconName);
        }
        if (options.sprites) {
            // A close-up ends here, whatever its status. The full sheet goes on to the sample
            // menus only if it was written.
            if (int status = ArtPreview::SpriteSheet(options.out, options.only); status != 0 || !options.only.empty())
                return status;
            return ArtPreview::UiMock(options.out);
        }
        std::vector<Kind> kinds;
        // The templates are loaded once and shared by the contact sheet and the three boards.
        for (const auto& origin : Orvik::Levels::TilesConfig::Instance().data)
            kinds.push_back({origin.id, TileTemplateData::Load(origin.tileTemplate)});
        // With --only the boards are skipped, even after success.
        if (int status = ContactSheet(options, kinds); status != 0 || !options.only.empty()) return status;
        // Board puts the palette's name into its file names, so the palettes do not overwrite each
        // other's pictures. The first failed write ends the run.
        for (const auto& palette : {Art::Palette::Fjord(), Art::Palette::MistySea(), Art::Palette::AuroraSea()})
            if (int status = Board(options, kinds, palette); status != 0) return status;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "art-preview: %s\n", e.what());
        return 1;
    }
    return 0;
}
