// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormDescription.h"

#include "ExplanationTexts.h"
#include "Generators.h"
#include "LessonTable.h"

// The main window's items as they are created, one row per item. Within each table the rows follow
// the creation order of the items, parent by parent; a later item of a parent lies above the earlier
// ones. Places are left, top from the parent's top-left corner (the client area for the window's own
// items); sizes are width × height; texts are UTF-8 and quoted with every blank they carry.

namespace zarnilo::form {

namespace {

using enum zarnilo::Item;
using enum FontStyle;
using enum Figure;
using enum Brush;
using enum Picture;

constexpr bool shown = true;
constexpr bool hidden = false;
constexpr bool transparent = true; // only the characters or the picture's own pixels are drawn
constexpr bool opaque = false;     // the whole rectangle is drawn first
constexpr bool bevelled = true;
constexpr bool flat = false;
constexpr bool stretched = true;
constexpr bool ownSize = false;

// Labels: item, parent, caption, left/top, designed width/height, font (height, style), colour,
// at start, transparency. The designed height is the font's line height. The panel headings are
// opaque: they fill their strip with the panel colour so the hatch does not run through their text.
// clang-format off
constexpr LabelEntry labelTable[] = {
    // the window: the heading "Wybierz  ćwiczenie" and its light copy, 2 pixels lower and to the right
    {Label5,   window,  "Wybierz  ćwiczenie",                             {48, 48},   {146, 19}, {16, Bold},       headingShadowColour, shown,  transparent},
    {Label6,   window,  "Wybierz  ćwiczenie",                             {46, 46},   {146, 19}, {16, Bold},       black,               shown,  transparent},
    // Panel6, lesson 5: 5^-5 · 5^21 = 5^(-5 + 21) = 5^16 and 3^5 / 3^9 = 3^(5 - 9) = 3^-4
    {Label57,  Panel6,  texts::powerOperationsHeading,                    {21, 14},   {169, 19}, {16, Bold},       black,               shown,  opaque},
    {Label53,  Panel6,  "3",                                              {74, 152},  {11, 22},  {19, Regular},    black,               shown,  transparent},
    {Label54,  Panel6,  "9",                                              {87, 147},  {9, 19},   {16, Bold},       maroon,              shown,  transparent},
    {Label55,  Panel6,  "__",                                             {69, 124},  {22, 22},  {19, Regular},    black,               shown,  transparent},
    {Label59,  Panel6,  "- 5",                                            {87, 62},   {18, 19},  {16, Bold},       maroon,              shown,  transparent},
    {Label60,  Panel6,  "5",                                              {74, 70},   {11, 22},  {19, Regular},    black,               shown,  transparent},
    {Label61,  Panel6,  "5",                                              {122, 70},  {11, 22},  {19, Regular},    black,               shown,  transparent},
    {Label62,  Panel6,  "21",                                             {135, 62},  {18, 19},  {16, Bold},       maroon,              shown,  transparent},
    {Label63,  Panel6,  ".",                                              {109, 62},  {5, 22},   {19, Regular},    black,               shown,  transparent},
    {Label64,  Panel6,  "= 5",                                            {162, 70},  {27, 22},  {19, Regular},    black,               shown,  transparent},
    {Label65,  Panel6,  "- 5 + 21",                                       {191, 62},  {53, 19},  {16, Bold},       maroon,              shown,  transparent},
    {Label58,  Panel6,  "= 5",                                            {250, 70},  {27, 22},  {19, Regular},    black,               shown,  transparent},
    {Label66,  Panel6,  "16",                                             {279, 62},  {18, 19},  {16, Bold},       maroon,              shown,  transparent},
    {Label67,  Panel6,  "3",                                              {74, 120},  {11, 22},  {19, Regular},    black,               shown,  transparent},
    {Label68,  Panel6,  "5",                                              {87, 115},  {9, 19},   {16, Bold},       maroon,              shown,  transparent},
    {Label56,  Panel6,  "= 3",                                            {106, 134}, {27, 22},  {19, Regular},    black,               shown,  transparent},
    {Label69,  Panel6,  "5 - 9",                                          {135, 126}, {31, 19},  {16, Bold},       maroon,              shown,  transparent},
    {Label70,  Panel6,  "= 3",                                            {170, 134}, {27, 22},  {19, Regular},    black,               shown,  transparent},
    {Label71,  Panel6,  "- 4",                                            {199, 126}, {18, 19},  {16, Bold},       maroon,              shown,  transparent},
    // Panel7, lesson 6: 9^6 · 2^6 = (9 · 2)^6 and (2^4)^3 = 2^(4 · 3) = 2^12
    {Label72,  Panel7,  texts::powerOperationsHeading,                    {21, 14},   {169, 19}, {16, Bold},       black,               shown,  opaque},
    {Label76,  Panel7,  "6",                                              {87, 62},   {9, 19},   {16, Bold},       black,               shown,  transparent},
    {Label77,  Panel7,  "9",                                              {74, 70},   {11, 22},  {19, Regular},    maroon,              shown,  transparent},
    {Label78,  Panel7,  "2",                                              {122, 70},  {11, 22},  {19, Regular},    maroon,              shown,  transparent},
    {Label79,  Panel7,  "6",                                              {135, 62},  {9, 19},   {16, Bold},       black,               shown,  transparent},
    {Label80,  Panel7,  ".",                                              {109, 62},  {5, 22},   {19, Regular},    black,               shown,  transparent},
    {Label81,  Panel7,  "= ( ",                                           {162, 70},  {27, 22},  {19, Regular},    black,               shown,  transparent},
    {Label82,  Panel7,  "6",                                              {247, 62},  {9, 19},   {16, Bold},       black,               shown,  transparent},
    {Label83,  Panel7,  ".",                                              {205, 62},  {5, 22},   {19, Regular},    black,               shown,  transparent},
    {Label84,  Panel7,  "2",                                              {218, 70},  {11, 22},  {19, Regular},    maroon,              shown,  transparent},
    {Label73,  Panel7,  "( 2   )",                                        {74, 126},  {43, 22},  {19, Regular},    black,               shown,  transparent},
    {Label74,  Panel7,  "4",                                              {98, 118},  {9, 19},   {16, Bold},       maroon,              shown,  transparent},
    {Label75,  Panel7,  "3",                                              {114, 110}, {9, 19},   {16, Bold},       maroon,              shown,  transparent},
    {Label85,  Panel7,  "= 2",                                            {130, 126}, {27, 22},  {19, Regular},    black,               shown,  transparent},
    {Label86,  Panel7,  "4 ",                                             {159, 118}, {13, 19},  {16, Bold},       maroon,              shown,  transparent},
    {Label87,  Panel7,  ".",                                              {168, 110}, {5, 22},   {19, Regular},    maroon,              shown,  transparent},
    {Label88,  Panel7,  "9",                                              {186, 70},  {11, 22},  {19, Regular},    maroon,              shown,  transparent},
    {Label89,  Panel7,  ")",                                              {234, 70},  {6, 22},   {19, Regular},    black,               shown,  transparent},
    {Label90,  Panel7,  "3",                                              {178, 118}, {9, 19},   {16, Bold},       maroon,              shown,  transparent},
    {Label91,  Panel7,  "= 2",                                            {194, 126}, {27, 22},  {19, Regular},    black,               shown,  transparent},
    {Label92,  Panel7,  "12",                                             {223, 118}, {18, 19},  {16, Bold},       maroon,              shown,  transparent},
    // Panel1, lesson 1: 1 000 000 000 000 000 = 10^15 and 0,000 000 000 000 001 = 10^-15, revealed one by one
    {Label7,   Panel1,  texts::powerOfTenHeading,                         {53, 14},   {277, 18}, {16, BoldItalic}, black,               hidden, transparent},
    {Label8,   Panel1,  "1 000 000 000 000 000",                          {85, 54},   {164, 18}, {16, Regular},    black,               hidden, transparent},
    {Label9,   Panel1,  "15 zer",                                         {149, 94},  {36, 16},  {13, Italic},     grey,                hidden, transparent},
    {Label10,  Panel1,  "=",                                              {253, 54},  {9, 18},   {16, Regular},    black,               hidden, transparent},
    {Label11,  Panel1,  "10",                                             {269, 54},  {18, 18},  {16, Regular},    black,               hidden, transparent},
    {Label12,  Panel1,  "15",                                             {287, 46},  {14, 16},  {13, Regular},    black,               hidden, transparent},
    {Label13,  Panel1,  "0,000 000 000 000 001",                          {85, 126},  {164, 18}, {16, Regular},    black,               hidden, transparent},
    {Label14,  Panel1,  "=",                                              {253, 126}, {9, 18},   {16, Regular},    black,               hidden, transparent},
    {Label15,  Panel1,  "10",                                             {269, 126}, {18, 18},  {16, Regular},    black,               hidden, transparent},
    {Label16,  Panel1,  "-15",                                            {288, 118}, {18, 16},  {13, Regular},    black,               hidden, transparent},
    {Label17,  Panel1,  "1 znajduje się na 15-stym miejscu po przecinku", {37, 166},  {276, 16}, {13, Italic},     grey,                hidden, transparent},
    // Panel2: the prompt, the task line of lessons 1 and 2, the answer label and the fraction task 5^-3 = 1 / [edit]
    {Label1,   Panel2,  "Wpisz odpowiednią liczbę w pole edycji: ",       {13, 14},   {282, 18}, {16, Regular},    black,               shown,  transparent},
    {Label2,   Panel2,  "1000000000000 = 10 ",                            {53, 86},   {210, 24}, {21, Regular},    black,               shown,  transparent},
    {Label4,   Panel2,  "Odp:",                                           {13, 190},  {34, 18},  {16, Regular},    black,               shown,  transparent},
    {Label22,  Panel2,  "5",                                              {130, 102}, {11, 22},  {19, Regular},    black,               hidden, transparent},
    {Label23,  Panel2,  "-3",                                             {143, 94},  {14, 19},  {16, Bold},       black,               hidden, transparent},
    {Label36,  Panel2,  "=",                                              {165, 102}, {11, 22},  {19, Regular},    black,               hidden, transparent},
    {Label37,  Panel2,  "1",                                              {202, 86},  {11, 22},  {19, Regular},    black,               hidden, transparent},
    {Label38,  Panel2,  "____",                                           {189, 92},  {44, 22},  {19, Regular},    black,               hidden, transparent},
    // Panel10, lesson 5: 3^m / 3^n = 3^[edit]
    {Label105, Panel10, "= 3",                                            {138, 54},  {27, 22},  {19, Regular},    black,               shown,  transparent},
    {Label106, Panel10, "3",                                              {106, 40},  {11, 22},  {19, Regular},    black,               shown,  transparent},
    {Label107, Panel10, "__",                                             {101, 44},  {22, 22},  {19, Regular},    black,               shown,  transparent},
    {Label108, Panel10, "5",                                              {119, 35},  {9, 19},   {16, Bold},       black,               shown,  transparent},
    {Label109, Panel10, "9",                                              {119, 67},  {9, 19},   {16, Bold},       black,               shown,  transparent},
    {Label110, Panel10, "3",                                              {106, 72},  {11, 22},  {19, Regular},    black,               shown,  transparent},
    // Panel11, lesson 5: 5^m · 5^n = 5^[edit]
    {Label111, Panel11, "5",                                              {58, 46},   {11, 22},  {19, Regular},    black,               shown,  transparent},
    {Label112, Panel11, "3",                                              {71, 38},   {9, 19},   {16, Bold},       black,               shown,  transparent},
    {Label113, Panel11, ".",                                              {93, 38},   {5, 22},   {19, Regular},    black,               shown,  transparent},
    {Label114, Panel11, "5",                                              {106, 46},  {11, 22},  {19, Regular},    black,               shown,  transparent},
    {Label115, Panel11, "4",                                              {119, 38},  {9, 19},   {16, Bold},       black,               shown,  transparent},
    {Label116, Panel11, "= 5",                                            {138, 46},  {27, 22},  {19, Regular},    black,               shown,  transparent},
    // Panel8, lesson 6: a^3 · b^3 = [edit]^3
    {Label93,  Panel8,  "5",                                              {50, 46},   {11, 22},  {19, Regular},    black,               shown,  transparent},
    {Label94,  Panel8,  "3",                                              {71, 38},   {9, 19},   {16, Bold},       black,               shown,  transparent},
    {Label95,  Panel8,  ".",                                              {85, 38},   {5, 22},   {19, Regular},    black,               shown,  transparent},
    {Label96,  Panel8,  "2",                                              {98, 46},   {11, 22},  {19, Regular},    black,               shown,  transparent},
    {Label97,  Panel8,  "3",                                              {119, 38},  {9, 19},   {16, Bold},       black,               shown,  transparent},
    {Label98,  Panel8,  "= ",                                             {138, 46},  {16, 22},  {19, Regular},    black,               shown,  transparent},
    {Label102, Panel8,  "3",                                              {215, 38},  {9, 19},   {16, Bold},       black,               shown,  transparent},
    // Panel9, lesson 6: (2^m)^n = 2^[edit]
    {Label104, Panel9,  "= 2",                                            {138, 54},  {27, 22},  {19, Regular},    black,               shown,  transparent},
    {Label99,  Panel9,  "( 2   )",                                        {82, 55},   {43, 22},  {19, Regular},    black,               shown,  transparent},
    {Label100, Panel9,  "4",                                              {106, 50},  {9, 19},   {16, Bold},       black,               shown,  transparent},
    {Label101, Panel9,  "3",                                              {122, 42},  {9, 19},   {16, Bold},       black,               shown,  transparent},
    // Panel3, lesson 2: the two-line heading and 12345,6 = 12345,6 x 10^0 with its arrows
    {Label3,   Panel3,  texts::shiftHeadingFirstLine,                     {13, 14},   {346, 19}, {16, Bold},       black,               shown,  opaque},
    {Label20,  Panel3,  "12345,6 = 12345,6 x 10",                         {53, 102},  {204, 22}, {19, Regular},    black,               shown,  transparent},
    {Label26,  Panel3,  "przesuwamy przecinek w lewo",                    {21, 174},  {173, 16}, {13, Italic},     grey,                shown,  transparent},
    {Label27,  Panel3,  texts::shiftHeadingSecondLine,                    {37, 30},   {294, 19}, {16, Bold},       black,               shown,  transparent},
    {Label21,  Panel3,  "0",                                              {263, 94},  {9, 19},   {16, Bold},       black,               shown,  transparent},
    // Panel4, lesson 3: 5^-3 = 1 / 5^3 = 1 / 125, revealed one by one
    {Label18,  Panel4,  texts::negativeExponentHeading,                   {29, 14},   {317, 19}, {16, Bold},       black,               hidden, opaque},
    {Label19,  Panel4,  "5",                                              {98, 86},   {11, 22},  {19, Regular},    black,               hidden, transparent},
    {Label24,  Panel4,  "-3",                                             {111, 78},  {14, 19},  {16, Bold},       maroon,              hidden, transparent},
    {Label25,  Panel4,  "=",                                              {133, 86},  {11, 22},  {19, Regular},    black,               hidden, transparent},
    {Label28,  Panel4,  "__",                                             {157, 76},  {22, 22},  {19, Regular},    black,               hidden, transparent},
    {Label29,  Panel4,  "1",                                              {162, 70},  {11, 22},  {19, Regular},    black,               hidden, transparent},
    {Label30,  Panel4,  "5",                                              {162, 104}, {11, 22},  {19, Regular},    black,               hidden, transparent},
    {Label31,  Panel4,  "3",                                              {175, 99},  {9, 19},   {16, Bold},       maroon,              hidden, transparent},
    {Label32,  Panel4,  "=",                                              {197, 86},  {11, 22},  {19, Regular},    black,               hidden, transparent},
    {Label33,  Panel4,  "1",                                              {234, 70},  {11, 22},  {19, Regular},    black,               hidden, transparent},
    {Label35,  Panel4,  "125",                                            {226, 104}, {33, 22},  {19, Regular},    black,               hidden, transparent},
    {Label34,  Panel4,  "____",                                           {221, 76},  {44, 22},  {19, Regular},    black,               hidden, transparent},
    // Panel5, lesson 4: 5^(2/5) = the fifth root of 5^2, the root sign put together from five strokes
    {Label43,  Panel5,  "_",                                              {114, 68},  {11, 22},  {19, Regular},    black,               hidden, transparent},
    {Label41,  Panel5,  "5",                                              {154, 76},  {11, 22},  {19, Regular},    purple,              hidden, transparent},
    {Label44,  Panel5,  "2",                                              {112, 68},  {11, 22},  {19, Regular},    maroon,              hidden, transparent},
    {Label48,  Panel5,  "_",                                              {154, 76},  {11, 22},  {19, Regular},    black,               hidden, transparent},
    {Label39,  Panel5,  texts::rationalExponentHeading,                   {21, 14},   {335, 19}, {16, Bold},       black,               hidden, opaque},
    {Label40,  Panel5,  "5",                                              {98, 94},   {15, 32},  {27, Regular},    black,               hidden, transparent},
    {Label42,  Panel5,  "=",                                              {133, 94},  {16, 32},  {27, Regular},    black,               hidden, transparent},
    {Label45,  Panel5,  "5",                                              {114, 88},  {11, 22},  {19, Regular},    purple,              hidden, transparent},
    {Label46,  Panel5,  "2",                                              {202, 88},  {11, 22},  {19, Regular},    maroon,              hidden, transparent},
    {Label47,  Panel5,  "5",                                              {186, 94},  {15, 32},  {27, Regular},    black,               hidden, transparent},
    {Label49,  Panel5,  "\\",                                             {164, 92},  {8, 32},   {27, Regular},    black,               hidden, transparent},
    {Label50,  Panel5,  "/",                                              {170, 92},  {8, 32},   {27, Regular},    black,               hidden, transparent},
    {Label51,  Panel5,  "/",                                              {175, 76},  {8, 32},   {27, Regular},    black,               hidden, transparent},
    {Label52,  Panel5,  "___",                                            {181, 52},  {45, 32},  {27, Regular},    black,               hidden, transparent},
    // Panel12, lesson 4: the prompt, the answer label and 5^(m/n) = the [edit]-th root of 5^[edit]
    {Label103, Panel12, "Wpisz odpowiednie liczby w pola edycji: ",       {13, 14},   {280, 18}, {16, Regular},    black,               shown,  transparent},
    {Label118, Panel12, "Odp:",                                           {13, 190},  {34, 18},  {16, Regular},    black,               shown,  transparent},
    {Label117, Panel12, "2",                                              {112, 68},  {11, 22},  {19, Regular},    black,               shown,  transparent},
    {Label119, Panel12, "5",                                              {114, 88},  {11, 22},  {19, Regular},    black,               shown,  transparent},
    {Label120, Panel12, "5",                                              {98, 94},   {15, 32},  {27, Regular},    black,               shown,  transparent},
    {Label121, Panel12, "=",                                              {133, 94},  {16, 32},  {27, Regular},    black,               shown,  transparent},
    {Label122, Panel12, "_",                                              {154, 76},  {11, 22},  {19, Regular},    black,               shown,  transparent},
    {Label123, Panel12, "\\",                                             {164, 92},  {8, 32},   {27, Regular},    black,               shown,  transparent},
    {Label124, Panel12, "/",                                              {175, 76},  {8, 32},   {27, Regular},    black,               shown,  transparent},
    {Label125, Panel12, "___",                                            {181, 52},  {45, 32},  {27, Regular},    black,               shown,  transparent},
    {Label126, Panel12, "5",                                              {182, 92},  {15, 32},  {27, Regular},    black,               shown,  transparent},
    {Label128, Panel12, "_",                                              {114, 68},  {11, 22},  {19, Regular},    black,               shown,  transparent},
    {Label129, Panel12, "/",                                              {170, 92},  {8, 32},   {27, Regular},    black,               shown,  transparent},
};
// clang-format on

// Shapes: item, parent, left/top, size, figure, brush, colour. None has an outline. A circle is the
// largest one that fits its rectangle, centred in it; what lies outside the parent is cut off.
// clang-format off
constexpr ShapeEntry shapeTable[] = {
    // the window: the cross-hatch over the whole client area and the three pale discs that run out of it
    {Shape8,  window,  {0, 0},      {731, 489}, Rectangle, Cross,      gridColour},
    {Shape2,  window,  {-248, 32},  {427, 457}, Circle,    Solid,      panelColour},
    {Shape3,  window,  {208, 448},  {241, 185}, Circle,    Solid,      panelColour},
    {Shape1,  window,  {240, -328}, {665, 825}, Circle,    Solid,      panelColour},
    // the filling of each panel, inside its two bevels
    {Shape10, Panel6,  {2, 2},      {365, 197}, Rectangle, BDiagonal,  panelHatchColour},
    {Shape11, Panel7,  {2, 2},      {365, 197}, Rectangle, BDiagonal,  panelHatchColour},
    {Shape4,  Panel1,  {2, 2},      {365, 197}, Rectangle, FDiagonal,  panelHatchColour},
    {Shape5,  Panel2,  {2, 2},      {365, 221}, Rectangle, FDiagonal,  panelHatchColour},
    // the sub-panels' hatch; a shape set right of or below the corner is cut off at the far edges
    {Shape14, Panel10, {8, 0},      {297, 105}, Rectangle, FDiagonal,  panelHatchColour},
    {Shape15, Panel11, {24, 8},     {297, 105}, Rectangle, FDiagonal,  panelHatchColour},
    {Shape12, Panel8,  {8, 0},      {297, 105}, Rectangle, FDiagonal,  panelHatchColour},
    {Shape13, Panel9,  {0, 0},      {297, 105}, Rectangle, FDiagonal,  panelHatchColour},
    // the filling of the remaining panels
    {Shape6,  Panel3,  {2, 2},      {365, 197}, Rectangle, Horizontal, panelHatchColour},
    {Shape7,  Panel4,  {2, 2},      {365, 197}, Rectangle, BDiagonal,  panelHatchColour},
    {Shape9,  Panel5,  {2, 2},      {365, 197}, Rectangle, BDiagonal,  panelHatchColour},
    {Shape16, Panel12, {2, 2},      {365, 221}, Rectangle, FDiagonal,  panelHatchColour},
};
// clang-format on

// Panels: item, parent, left/top, size, frame, at start. Bevelled panels carry a raised and a lowered
// 1-pixel bevel around the panel colour; the flat sub-panels take their parent's colour.
// clang-format off
constexpr PanelEntry panelTable[] = {
    // the explanation slot (344, 48) and the exercise slot (344, 256); the lesson commands show them
    {Panel6,  window, {344, 48},  {369, 201}, bevelled, hidden},
    {Panel7,  window, {344, 48},  {369, 201}, bevelled, hidden},
    {Panel1,  window, {344, 48},  {369, 201}, bevelled, hidden},
    {Panel2,  window, {344, 256}, {369, 225}, bevelled, hidden},
    {Panel3,  window, {344, 48},  {369, 201}, bevelled, hidden},
    {Panel4,  window, {344, 48},  {369, 201}, bevelled, hidden},
    {Panel5,  window, {344, 48},  {369, 201}, bevelled, hidden},
    {Panel12, window, {344, 256}, {369, 225}, bevelled, hidden},
    // the task templates of lessons 5 and 6, one at a time; all lie at multiples of 8 so the hatch runs on
    {Panel10, Panel2, {48, 48},   {297, 105}, flat,     shown},
    {Panel11, Panel2, {48, 56},   {297, 105}, flat,     shown},
    {Panel8,  Panel2, {40, 56},   {297, 105}, flat,     shown},
    {Panel9,  Panel2, {48, 56},   {297, 105}, flat,     shown},
};
// clang-format on

// Buttons: item, parent, left/top, size, caption (Arial 13 italic), glyph, name spoken for a button
// that has no caption. The lesson buttons' captions are the lesson table's, trailing blanks and all.
// clang-format off
constexpr ButtonEntry buttonTable[] = {
    // the column: six lesson buttons 40 pixels apart and the About button at the foot
    {BitBtn1,  window,  {16, 80},   {313, 33}, lesson(1).caption, Sphere, ""},
    {BitBtn2,  window,  {16, 120},  {313, 33}, lesson(2).caption, Sphere, ""},
    {BitBtn5,  window,  {16, 160},  {313, 33}, lesson(3).caption, Sphere, ""},
    {BitBtn6,  window,  {16, 200},  {313, 33}, lesson(4).caption, Sphere, ""},
    {BitBtn7,  window,  {16, 240},  {313, 33}, lesson(5).caption, Sphere, ""},
    {BitBtn9,  window,  {16, 280},  {313, 33}, lesson(6).caption, Sphere, ""},
    {BitBtn11, window,  {16, 440},  {313, 33}, "O programie",     Sphere, ""},
    // next and check in both exercise panels: glyph only, so they are named for a screen reader
    {BitBtn3,  Panel2,  {320, 184}, {41, 33},  "",                Arrow,  "Następne zadanie"},
    {BitBtn4,  Panel2,  {272, 184}, {41, 33},  "",                Tick,   "Sprawdź"},
    {BitBtn8,  Panel12, {320, 184}, {41, 33},  "",                Arrow,  "Następne zadanie"},
    {BitBtn10, Panel12, {272, 184}, {41, 33},  "",                Tick,   "Sprawdź"},
};
// clang-format on

// Edits: item, parent, left/top, size, font height (Arial, regular). Every edit takes at most three
// characters and starts empty.
// clang-format off
constexpr EditEntry editTable[] = {
    // where lesson 3's task puts it, under the fraction bar
    {MaskEdit1, Panel2,  {answerEditUnderFractionBar.left, answerEditUnderFractionBar.top}, {41, 26}, 16},
    {MaskEdit4, Panel10, {176, 40},  {41, 26}, 16},
    {MaskEdit5, Panel11, {168, 32},  {49, 26}, 16},
    {MaskEdit2, Panel8,  {160, 43},  {49, 26}, 16},
    {MaskEdit3, Panel9,  {176, 40},  {41, 26}, 16},
    {MaskEdit6, Panel12, {200, 84},  {25, 24}, 13},
    {MaskEdit7, Panel12, {146, 72},  {25, 24}, 13},
};
// clang-format on

// Pictures: item, parent, left/top, size, picture, sizing, transparency, at start.
// clang-format off
constexpr PictureEntry pictureTable[] = {
    // the picture stores of the shift demonstration, never shown; each takes its picture's own size
    {Image5, window, {16, 8},    {25, 22},  UpArrow,    ownSize,   opaque,      hidden},
    {Image6, window, {48, 8},    {22, 25},  LeftArrow,  ownSize,   opaque,      hidden},
    {Image7, window, {80, 8},    {25, 22},  DownArrow,  ownSize,   opaque,      hidden},
    {Image8, window, {112, 8},   {22, 25},  RightArrow, ownSize,   opaque,      hidden},
    // the braces of lesson 1, revealed with the numbers above them
    {Image1, Panel1, {88, 72},   {161, 17}, Brace,      stretched, transparent, hidden},
    {Image2, Panel1, {88, 144},  {161, 17}, Brace,      stretched, transparent, hidden},
    // the arrows of lesson 2 keep their size whatever picture the demonstration gives them
    {Image3, Panel3, {184, 128}, {25, 17},  LeftArrow,  stretched, opaque,      shown},
    {Image4, Panel3, {275, 88},  {12, 25},  UpArrow,    stretched, opaque,      shown},
};
// clang-format on

// Face boxes: item, parent, left/top, size. They draw nothing of their own.
// clang-format off
constexpr PaintBoxEntry paintBoxTable[] = {
    {PaintBox1, Panel2,  {224, 176}, {41, 41}},
    {PaintBox2, Panel12, {224, 176}, {41, 41}},
};
// clang-format on

// The Tab key's path: the window's items by their tab order, each panel's items in turn where the
// panel stands. The explanation panels hold nothing that takes the focus.
// clang-format off
constexpr Item tabPath[] = {
    BitBtn1,
    // Panel2, with its sub-panels Panel8, Panel9, Panel10, Panel11 in that order
    BitBtn3, MaskEdit1, BitBtn4, MaskEdit2, MaskEdit3, MaskEdit4, MaskEdit5,
    BitBtn2, BitBtn5, BitBtn6, BitBtn7, BitBtn9,
    // Panel12
    BitBtn8, MaskEdit6, BitBtn10, MaskEdit7,
    BitBtn11,
};
// clang-format on

} // namespace

std::span<const LabelEntry> labels() { return labelTable; }
std::span<const ShapeEntry> shapes() { return shapeTable; }
std::span<const PanelEntry> panels() { return panelTable; }
std::span<const ButtonEntry> buttons() { return buttonTable; }
std::span<const EditEntry> edits() { return editTable; }
std::span<const PictureEntry> pictures() { return pictureTable; }
std::span<const PaintBoxEntry> paintBoxes() { return paintBoxTable; }
std::span<const Item> tabOrder() { return tabPath; }

int lineHeight(Font font)
{
    switch (font.height) {
    case 13: return 16;
    case 16: return font.style == Bold ? 19 : 18;
    case 19: return 22;
    case 21: return 24;
    case 27: return 32;
    default: break;
    }
    // No item of the window uses another height; give Arial's usual spacing of about 1.15 em.
    return (font.height * 115 + 99) / 100;
}

} // namespace zarnilo::form
