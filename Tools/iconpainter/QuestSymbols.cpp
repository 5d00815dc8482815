/*
 * Paints a fixed set of 64 x 64 symbols from text pictures and returns them in memory, each paired
 * with the relative file name it is to be saved under. One helper turns rows of letters and a
 * letter-to-colour table into an image and adds the dark outline, so the list that follows is
 * plain data. The colours are named once and shared between pictures, while the meaning of a
 * letter belongs to one picture alone. Nothing here touches the disk: the iconpainter's main joins
 * each name to its UI folder and writes the PNG.
 */
#include "QuestSymbols.h"

#include <map>

namespace Icons {
namespace {

// 16 x 16 art, one palette letter per pixel ('.' clear), scaled to 64 x 64.
Image Art(const std::vector<const char*>& rows, const std::map<char, Rgba>& palette) {
    // Each cell becomes a 4 x 4 block, so cell (3, 2) fills pixels 12 to 15 across and 8 to 11
    // down. Size must stay a multiple of Cells, or the whole-number division would leave a strip
    // unpainted at the right and bottom.
    constexpr int Size = 64, Cells = 16, Scale = Size / Cells;
    Image img(Size, Size);
    // Rows past the sixteenth are ignored and missing ones stay unpainted. The width has no such
    // check: x runs from 0 to 15 in each row used, so a row string must hold 16 characters.
    for (int y = 0; y < Cells && y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; x < Cells; ++x) {
            // A letter without a palette entry paints nothing. That is how '.' works, as no
            // palette lists it, but a mistyped letter also ends up as a hole instead of an error.
            auto it = palette.find(rows[static_cast<std::size_t>(y)][x]);
            if (it == palette.end()) continue;
            for (int sy = 0; sy < Scale; ++sy)
                for (int sx = 0; sx < Scale; ++sx) img.at(x * Scale + sx, y * Scale + sy) = it->second;
        }
    // The outline comes after the scaling, so it works on the finished 64 x 64 pixels and not on
    // the coarse cells.
    img.Outline(Hex(0x14161c, 220));
    return img;
}

}  // namespace

// The order of the list carries no meaning for main, which goes by the names alone. Each name must
// differ from the others, since it decides the output path, and its "Quests/" part becomes a
// folder under UI.
std::vector<std::pair<std::string, Image>> PaintQuestSymbols() {
    // Changing one of these recolours each picture that uses it: goldDark, for instance, is the
    // frame of the active sheet, the rim of the coin and the edge of the key.
    const Rgba white = Hex(0xf4f1e6), gold = Hex(0xf2c14e), goldDark = Hex(0xb8862b), blue = Hex(0x8cc8ff),
               green = Hex(0x8fd16f), red = Hex(0xe0563f), paper = Hex(0xe9dcb8), ink = Hex(0x5a4630),
               grey = Hex(0x9aa3b5), night = Hex(0x2c3a66), star = Hex(0xfff4c2), orange = Hex(0xf08a3c), sky = Hex(0x6fb6e8);
    std::vector<std::pair<std::string, Image>> out;
    // The clear row 10 parts the stroke from its dot; at four pixels a cell the gap is 4 pixels
    // high before the outline is added.
    out.emplace_back("Quests/new.png", Art({"................", ".......##.......", "......####......", "......####......",
                                            "......####......", "......####......", "......####......", "......####......",
                                            ".......##.......", ".......##.......", "................", ".......##.......",
                                            "......####......", ".......##.......", "................", "................"},
                                           {{'#', blue}}));
    // The frame, the paper and the ink lines are three letters of one picture, so no layers are
    // drawn over each other: a cell has just one colour.
    out.emplace_back("Quests/active.png", Art({"................", "..############..", "..#pppppppppp#..", "..#pkkkkkkkkp#..",
                                               "..#pppppppppp#..", "..#pkkkkkkkp.#..", "..#pppppppppp#..", "..#pkkkkkkkkp#..",
                                               "..#pppppppppp#..", "..#pkkkkkpppp#..", "..#pppppppppp#..", "..#pkkkkkkkkp#..",
                                               "..#pppppppppp#..", "..############..", "................", "................"},
                                              {{'#', goldDark}, {'p', paper}, {'k', ink}}));
    // A tick in a single colour; the short stroke falls to the right from column 1 and meets the
    // long one at row 11.
    out.emplace_back("Quests/done.png", Art({"................", "................", ".............##.", "............###.",
                                             "...........###..", "..........###...", ".##......###....", ".###....###.....",
                                             "..###..###......", "...######.......", "....####........", ".....##.........",
                                             "................", "................", "................", "................"},
                                            {{'#', green}}));
    // The 2 x 2 cells of 'o' are a highlight left of the middle of the head. The stem thins from
    // four cells to two and ends in a single one at row 13, which gives the point.
    out.emplace_back("Quests/track.png", Art({"................", ".....######.....", "....########....", "...##########...",
                                              "...###oo#####...", "...###oo#####...", "...##########...", "....########....",
                                              ".....######.....", "......####......", ".......##.......", ".......##.......",
                                              ".......##.......", ".......#........", "................", "................"},
                                             {{'#', red}, {'o', white}}));
    // Here 'w' is the grey ring inside the white head, while in the morning picture the same
    // letter is blue water. Letters can be reused like this because each call passes its own
    // palette.
    out.emplace_back("Quests/marker.png", Art({"....########....", "...##########...", "..####wwww####..", "..###w####w###..",
                                               "..###w####w###..", "..###w####w###..", "..####wwww####..", "...##########...",
                                               "....########....", ".....######.....", "......####......", "......####......",
                                               ".......##.......", ".......##.......", "................", "................"},
                                              {{'#', white}, {'w', grey}}));
    // '#' serves both as the rim and as the C-shaped mark in the middle, so the two share one dark
    // gold. The ring of 'h' between them is the lighter colour.
    out.emplace_back("Quests/coin.png", Art({"................", ".....######.....", "....#yyyyyy#....", "...#yyhhhhyy#...",
                                             "..#yyhyyyyhyy#..", "..#yhyy##yyhy#..", "..#yhy#yyyyhy#..", "..#yhy#yyyyhy#..",
                                             "..#yhy#yyyyhy#..", "..#yhyy##yyhy#..", "..#yyhyyyyhyy#..", "...#yyhhhhyy#...",
                                             "....#yyyyyy#....", ".....######.....", "................", "................"},
                                            {{'#', goldDark}, {'y', gold}, {'h', star}}));
    // The '.' cells inside the bow are unpainted, so the background shows through the hole. The
    // shaft reaches column 14 and the two teeth hang from it at columns 10 and 13.
    out.emplace_back("Quests/key.png", Art({"................", "...####.........", "..#yyyy#........", ".#yy..yy#.......",
                                            ".#y....y#.......", ".#y....y#.......", ".#yy..yy#.......", "..#yyyyyyyyyyyy.",
                                            "...####yyyyyyyy.", "..........#y.#y.", "..........#y.#y.", "...........#...#",
                                            "................", "................", "................", "................"},
                                           {{'#', goldDark}, {'y', gold}}));
    // A triangle pointing down: each row loses one cell at either side, from 12 cells in row 4 to
    // 2 cells in row 9.
    out.emplace_back("Quests/open.png", Art({"................", "................", "................", "................",
                                             "..############..", "...##########...", "....########....", ".....######.....",
                                             "......####......", ".......##.......", "................", "................",
                                             "................", "................", "................", "................"},
                                            {{'#', white}}));
    // The sun's lower part is simply not drawn: its rows stop at row 7 and the sky band starts at
    // row 8. Gaps in the middle water row stay clear and read as ripples.
    out.emplace_back("Quests/morning.png", Art({"................", "................", "................", "......####......",
                                                "....##oooo##....", "...#oooooooo#...", "..#oooooooooo#..", "..#oooooooooo#..",
                                                "ssssssssssssssss", "ssssssssssssssss", "wwwwwwwwwwwwwwww", "..ww..wwww..ww..",
                                                "wwwwwwwwwwwwwwww", "................", "................", "................"},
                                               {{'#', orange}, {'o', gold}, {'s', sky}, {'w', blue}}));
    // The disc covers rows 3 to 10 and the rays start at row 0, so the picture sits against the
    // top edge with two clear rows below.
    out.emplace_back("Quests/noon.png", Art({".......oo.......", "..o....oo....o..", "...o........o...", "......####......",
                                             ".....######.....", "....########....", "oo.##########.oo", "oo.##########.oo",
                                             "....########....", ".....######.....", "......####......", "...o........o...",
                                             "..o....oo....o..", ".......oo.......", "................", "................"},
                                            {{'#', gold}, {'o', star}}));
    // Built like the morning picture but with the sun a row shorter and the horizon at row 9, one
    // lower. The letters 'o' and '#' are orange and red here instead of gold and orange.
    out.emplace_back("Quests/evening.png", Art({"................", "................", "................", "................",
                                                "................", "......####......", "....##oooo##....", "...#oooooooo#...",
                                                "..#oooooooooo#..", "rrrrrrrrrrrrrrrr", "rrrrrrrrrrrrrrrr", "nnnnnnnnnnnnnnnn",
                                                "..nn..nnnn..nn..", "nnnnnnnnnnnnnnnn", "................", "................"},
                                               {{'#', red}, {'o', orange}, {'r', Hex(0xc0504a)}, {'n', night}}));
    // The crescent is thick at the left and bottom and open to the upper right; the five stars are
    // single cells, so 4 x 4 pixels each.
    out.emplace_back("Quests/night.png", Art({"................", "..s.........s...", "......####......", ".....##.........",
                                              "....##..........", "...###.......s..", "...###..........", "...###..........",
                                              "...####.........", "....#####..###..", ".....########...", "......######....",
                                              "..s.............", "..........s.....", "................", "................"},
                                             {{'#', star}, {'s', Hex(0xd8e4ff)}}));
    return out;
}

}  // namespace Icons
