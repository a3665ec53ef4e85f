// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zarnilo {

// Every display item of the main window, by the name it has on the form.
// Window items first, then the content of each panel, in creation order.
// clang-format off
#define ZARNILO_MAIN_WINDOW_ITEMS(X)                                                                          \
    /* the window */                                                                                          \
    X(Shape8) X(Shape2) X(Label5) X(Shape3) X(Shape1) X(Label6) X(Image5) X(Image6) X(Image7) X(Image8)        \
    X(Panel6) X(Panel7) X(BitBtn1) X(Panel1) X(Panel2) X(BitBtn2) X(Panel3) X(BitBtn5) X(BitBtn6) X(BitBtn7)   \
    X(BitBtn9) X(Panel4) X(Panel5) X(Panel12) X(BitBtn11)                                                      \
    /* Panel6, lesson 5 */                                                                                    \
    X(Shape10) X(Label57) X(Label53) X(Label54) X(Label55) X(Label59) X(Label60) X(Label61) X(Label62)         \
    X(Label63) X(Label64) X(Label65) X(Label58) X(Label66) X(Label67) X(Label68) X(Label56) X(Label69)         \
    X(Label70) X(Label71)                                                                                     \
    /* Panel7, lesson 6 */                                                                                    \
    X(Shape11) X(Label72) X(Label76) X(Label77) X(Label78) X(Label79) X(Label80) X(Label81) X(Label82)         \
    X(Label83) X(Label84) X(Label73) X(Label74) X(Label75) X(Label85) X(Label86) X(Label87) X(Label88)         \
    X(Label89) X(Label90) X(Label91) X(Label92)                                                               \
    /* Panel1, lesson 1 */                                                                                    \
    X(Shape4) X(Label7) X(Label8) X(Image1) X(Label9) X(Label10) X(Label11) X(Label12) X(Label13) X(Label14)   \
    X(Label15) X(Label16) X(Image2) X(Label17)                                                                \
    /* Panel2, the exercise panel of lessons 1, 2, 3, 5 and 6 */                                              \
    X(Shape5) X(Label1) X(Label2) X(PaintBox1) X(Label4) X(Label22) X(Label23) X(Label36) X(Label37)           \
    X(Label38) X(MaskEdit1) X(Panel10) X(Panel11) X(Panel8) X(Panel9) X(BitBtn3) X(BitBtn4)                    \
    /* Panel10, quotient of powers */                                                                         \
    X(Shape14) X(Label105) X(Label106) X(Label107) X(Label108) X(Label109) X(Label110) X(MaskEdit4)            \
    /* Panel11, product of powers */                                                                          \
    X(Shape15) X(Label111) X(Label112) X(Label113) X(Label114) X(Label115) X(Label116) X(MaskEdit5)            \
    /* Panel8, product of powers with one exponent */                                                         \
    X(Shape12) X(Label93) X(Label94) X(Label95) X(Label96) X(Label97) X(Label98) X(Label102) X(MaskEdit2)      \
    /* Panel9, power of a power */                                                                            \
    X(Shape13) X(Label104) X(Label99) X(Label100) X(Label101) X(MaskEdit3)                                     \
    /* Panel3, lesson 2 */                                                                                    \
    X(Shape6) X(Label3) X(Label20) X(Label26) X(Label27) X(Image3) X(Image4) X(Label21)                        \
    /* Panel4, lesson 3 */                                                                                    \
    X(Shape7) X(Label18) X(Label19) X(Label24) X(Label25) X(Label28) X(Label29) X(Label30) X(Label31)          \
    X(Label32) X(Label33) X(Label35) X(Label34)                                                               \
    /* Panel5, lesson 4 */                                                                                    \
    X(Shape9) X(Label43) X(Label41) X(Label44) X(Label48) X(Label39) X(Label40) X(Label42) X(Label45)          \
    X(Label46) X(Label47) X(Label49) X(Label50) X(Label51) X(Label52)                                          \
    /* Panel12, the exercise panel of lesson 4 */                                                             \
    X(Shape16) X(Label103) X(PaintBox2) X(Label118) X(Label117) X(Label119) X(Label120) X(Label121)            \
    X(Label122) X(Label123) X(Label124) X(Label125) X(Label126) X(Label128) X(Label129) X(MaskEdit6)           \
    X(BitBtn8) X(BitBtn10) X(MaskEdit7)
// clang-format on

#define ZARNILO_ENUMERATOR(name) name,
enum class Item : std::uint16_t { ZARNILO_MAIN_WINDOW_ITEMS(ZARNILO_ENUMERATOR) };
#undef ZARNILO_ENUMERATOR

#define ZARNILO_COUNT(name) +1
inline constexpr int itemCount = 0 ZARNILO_MAIN_WINDOW_ITEMS(ZARNILO_COUNT);
#undef ZARNILO_COUNT

constexpr int indexOf(Item item)
{
    return static_cast<int>(item);
}

/// One value for each item of the main window, looked up by the item; by its index too, for a walk
/// over every item in creation order.
template <typename T>
struct ItemArray : std::array<T, itemCount> {
    using std::array<T, itemCount>::operator[];
    constexpr T &operator[](Item item) { return (*this)[static_cast<std::size_t>(indexOf(item))]; }
    constexpr const T &operator[](Item item) const { return (*this)[static_cast<std::size_t>(indexOf(item))]; }
};

/// The item's name on the form, such as "Label118".
std::string_view nameOf(Item item);

/// The six timers of the main window.
enum class Timer : std::uint8_t { Timer1,
                                  Timer2,
                                  Timer3,
                                  Timer4,
                                  Timer5,
                                  Timer6 };
inline constexpr int timerCount = 6;

std::string_view nameOf(Timer timer);

/// The two sets of face pictures: happy and sad.
enum class ImageSet : std::uint8_t { buzia1,
                                     buzia2 };
/// Each set holds frames 0 (full colour) to 9 (palest, empty).
inline constexpr int faceFrameCount = 10;

} // namespace zarnilo
