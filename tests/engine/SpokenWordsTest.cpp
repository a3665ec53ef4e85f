// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the pupil really hears: every text the program hands to a screen reader, spoken by the
// Polish voice that Orca uses on Debian (espeak-ng), as Orca hands it over, must sound as its
// intended reading written out in words. The voice reads some numbers wrongly as they are written
// (groups of digits apart, an abbreviation letter by letter), so only the voice can tell.

#include "EngineRig.h"

#include "ExplanationTexts.h"
#include "Generators.h"
#include "LessonCues.h"
#include "ShiftRows.h"
#include "SpokenText.h"
#include "UnderCi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace zarnilo {
namespace {

using namespace zarnilo::testing;

// -- the voice, as Orca drives it --

bool voiceInstalled()
{
    return std::system("command -v espeak-ng >/dev/null 2>&1") == 0;
}

// Orca's speech-dispatcher output puts a <mark> before each word and keeps a run of wholly numeric
// words ("1 000 000") together as one; speech-dispatcher hands that SSML on to the voice. (A port
// of the word marking in Orca 43's speechdispatcherfactory.py and Orca 48's ssml.py, which agree.)
std::string asOrcaSendsIt(const std::string &text)
{
    std::u32string chars;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2
                                         : byte < 0xF0   ? 3
                                                         : 4;
        char32_t c = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        chars.push_back(c);
        i += static_cast<std::size_t>(length);
    }
    const auto space = [](char32_t c) { return c == U' ' || c == U'\n' || c == U'\t'; };
    const auto digit = [](char32_t c) { return c >= U'0' && c <= U'9'; };

    std::vector<std::size_t> wordStarts; // where a mark goes
    std::vector<std::pair<std::size_t, std::size_t>> marks;
    constexpr std::size_t none = std::u32string::npos;
    std::size_t begin = none; // where the word being read began
    bool numeric = false;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        if (!space(c) && begin == none) {
            begin = i;
            wordStarts.push_back(i);
            numeric = digit(c);
        } else if (space(c) && begin != none) {
            if (numeric) { // a numeric word joins the next if that is wholly numeric too
                std::size_t j = i + 1;
                while (j < chars.size() && space(chars[j]))
                    ++j;
                if (j == chars.size())
                    numeric = false;
                while (numeric && j < chars.size() && !space(chars[j]))
                    numeric = digit(chars[j++]);
            }
            if (!numeric) {
                marks.emplace_back(begin, i);
                begin = none;
            }
        } else if (numeric && !digit(c)) {
            numeric = false;
        }
    }
    if (begin != none)
        marks.emplace_back(begin, chars.size());

    std::string ssml = "<speak>";
    std::size_t mark = 0;
    std::size_t byte = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (mark < wordStarts.size() && wordStarts[mark] == i && mark < marks.size()) {
            ssml += "<mark name=\"" + std::to_string(marks[mark].first) + ":" + std::to_string(marks[mark].second) + "\"/>";
            ++mark;
        }
        const auto lead = static_cast<unsigned char>(text[byte]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2
                                                 : lead < 0xF0   ? 3
                                                                 : 4;
        const std::string one = text.substr(byte, length);
        byte += length;
        ssml += one == "<" ? "&lt;" : one == ">" ? "&gt;"
                                  : one == "&"   ? "&amp;"
                                                 : one;
    }
    return ssml + "</speak>";
}

// The phonemes espeak-ng speaks for the text that Orca sends.
std::string phonemes(const std::string &text)
{
    static std::atomic<int> count = 0;
    const auto path = std::filesystem::temp_directory_path() /
                      ("zarnilo-speech-" + std::to_string(getpid()) + "-" + std::to_string(count++) + ".ssml");
    std::ofstream(path) << asOrcaSendsIt(text);
    const std::string command = "espeak-ng -q -x -m -v pl -f '" + path.string() + "'";
    std::string heard;
    if (FILE *voice = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), voice))
            heard.append(buffer.data(), n);
        pclose(voice);
    }
    std::filesystem::remove(path);
    return heard;
}

// "mj" and "m;" are "m": a labial softened by the sound after it.
std::string withoutSofteningOfLabials(const std::string &phonemes)
{
    std::string kept;
    for (std::size_t i = 0; i < phonemes.size(); ++i) {
        kept += phonemes[i];
        const bool labial = std::string_view("mpbfv").find(phonemes[i]) != std::string_view::npos;
        if (labial && i + 1 < phonemes.size() && (phonemes[i + 1] == ';' || phonemes[i + 1] == 'j'))
            ++i;
    }
    return kept;
}

// The sounds, without what depends on where a word stands rather than which word it is: pauses,
// stress, length, the voicing and softening that a neighbouring sound gives a consonant
// ("przecinek zero" says "przecineg"), and the "ć" of "sześćset", which speakers leave out. A word
// said wrongly, left out or spelt out still differs.
std::string sounds(std::string phonemes)
{
    std::erase_if(phonemes, [](char c) {
        return std::isspace(static_cast<unsigned char>(c)) || std::string_view("_',!:#").find(c) != std::string_view::npos;
    });
    phonemes = withoutSofteningOfLabials(phonemes);
    const std::pair<std::string, std::string> voicing[] = {{"S;ts;s", "S;s"}, {"c;", "ts;"}, {"dz", "ts"}, {"dZ", "tS"}, {"Z", "S"}, {"g", "k"}, {"d", "t"}, {"b", "p"}, {"z", "s"}, {"v", "f"}};
    for (const auto &[voiced, voiceless] : voicing)
        for (std::size_t at = phonemes.find(voiced); at != std::string::npos; at = phonemes.find(voiced, at))
            phonemes.replace(at, voiced.size(), voiceless);
    return phonemes;
}

// -- numbers in words, as a teacher reads them --

std::string cardinal(long long n)
{
    static constexpr const char *units[] = {"zero", "jeden", "dwa", "trzy", "cztery",
                                            "pięć", "sześć", "siedem", "osiem", "dziewięć"};
    static constexpr const char *teens[] = {"dziesięć", "jedenaście", "dwanaście", "trzynaście",
                                            "czternaście", "piętnaście", "szesnaście", "siedemnaście",
                                            "osiemnaście", "dziewiętnaście"};
    static constexpr const char *tens[] = {"", "", "dwadzieścia", "trzydzieści", "czterdzieści",
                                           "pięćdziesiąt", "sześćdziesiąt", "siedemdziesiąt", "osiemdziesiąt",
                                           "dziewięćdziesiąt"};
    static constexpr const char *hundreds[] = {"", "sto", "dwieście", "trzysta", "czterysta",
                                               "pięćset", "sześćset", "siedemset", "osiemset", "dziewięćset"};
    struct Group {
        long long size;
        const char *one, *few, *many;
    };
    static constexpr Group groups[] = {{1'000'000'000'000, "bilion", "biliony", "bilionów"},
                                       {1'000'000'000, "miliard", "miliardy", "miliardów"},
                                       {1'000'000, "milion", "miliony", "milionów"},
                                       {1'000, "tysiąc", "tysiące", "tysięcy"}};
    if (n == 0)
        return units[0];
    const auto belowThousand = [&](long long v) {
        std::vector<std::string> words;
        if (v >= 100)
            words.emplace_back(hundreds[v / 100]);
        v %= 100;
        if (v >= 10 && v < 20)
            words.emplace_back(teens[v - 10]);
        else {
            if (v >= 20)
                words.emplace_back(tens[v / 10]);
            if (v % 10)
                words.emplace_back(units[v % 10]);
        }
        return words;
    };
    std::vector<std::string> words;
    for (const Group &group : groups) {
        const long long count = n / group.size;
        n %= group.size;
        if (count == 0)
            continue;
        if (count > 1)
            for (auto &word : belowThousand(count))
                words.push_back(word);
        const long long last = count % 10, lastTwo = count % 100;
        words.emplace_back(count == 1                                                 ? group.one
                           : last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14) ? group.few
                                                                                      : group.many);
    }
    for (auto &word : belowThousand(n))
        words.push_back(word);
    std::string text;
    for (const auto &word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

// The two usual readings of decimal fractions: two digits as a number ("przecinek pięćdziesiąt
// sześć"), more digits, or a leading zero, digit by digit ("przecinek zero zero jeden").
std::string decimal(const std::string &digits)
{
    const auto comma = digits.find(',');
    std::string words = cardinal(std::stoll(digits.substr(0, comma)));
    if (comma == std::string::npos)
        return words;
    const std::string fraction = digits.substr(comma + 1);
    words += " przecinek";
    if (fraction.size() <= 2 && fraction[0] != '0')
        return words + " " + cardinal(std::stoll(fraction));
    for (char d : fraction)
        words += " " + cardinal(d - '0');
    return words;
}

/// The text with each number written out in words.
std::string inWords(const std::string &text)
{
    const auto isDigit = [&](std::size_t at) { return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); };
    std::string words;
    for (std::size_t at = 0; at < text.size();) {
        if (!isDigit(at)) {
            words += text[at++];
            continue;
        }
        std::size_t end = at;
        while (isDigit(end))
            ++end;
        if (end < text.size() && text[end] == ',' && isDigit(end + 1))
            for (++end; isDigit(end);)
                ++end;
        words += decimal(text.substr(at, end - at));
        at = end;
    }
    return words;
}

struct Reading {
    std::string text;    // as the program hands it to the screen reader
    std::string reading; // what the pupil must hear
};

class SpokenWords : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (voiceInstalled())
            return;
        if (underCi())
            FAIL() << "espeak-ng is not installed, and CI must run every test (Debian: apt-get install espeak-ng)";
        GTEST_SKIP() << "espeak-ng is not installed (Debian: apt-get install espeak-ng)";
    }

    // The voice takes a good part of a second a text on a busy machine, so four speak at once.
    static void expectHeardAsMeant(const std::vector<Reading> &readings)
    {
        std::vector<std::pair<std::string, std::string>> heard(readings.size()); // spoken, meant
        constexpr std::size_t atOnce = 4;
        for (std::size_t first = 0; first < readings.size(); first += atOnce) {
            std::vector<std::future<void>> batch;
            for (std::size_t i = first; i < std::min(first + atOnce, readings.size()); ++i)
                batch.push_back(std::async(std::launch::async, [&, i] {
                    heard[i] = {phonemes(readings[i].text), phonemes(readings[i].reading)};
                }));
        } // each batch waits for its voices as it ends
        for (std::size_t i = 0; i < readings.size(); ++i)
            EXPECT_EQ(sounds(heard[i].first), sounds(heard[i].second))
                << "heard:  " << heard[i].first << "meant:  " << readings[i].reading << "\n        "
                << heard[i].second << "text:   " << readings[i].text;
    }

    static std::vector<Reading> inWords(std::vector<std::string> texts)
    {
        std::vector<Reading> readings;
        for (auto &text : texts)
            readings.push_back({text, zarnilo::inWords(text)});
        return readings;
    }
};

TEST_F(SpokenWords, theSpellerWritesNumbersAsTheyAreSaid)
{
    struct Case {
        const char *digits, *words;
    };
    for (auto [digits, words] : {Case{"0", "zero"}, {"12", "dwanaście"}, {"1000", "tysiąc"}, {"2000", "dwa tysiące"}, {"12000", "dwanaście tysięcy"}, {"22000", "dwadzieścia dwa tysiące"}, {"1234560000", "miliard dwieście trzydzieści cztery miliony pięćset sześćdziesiąt tysięcy"}, {"1000000000000", "bilion"}, {"1234,56", "tysiąc dwieście trzydzieści cztery przecinek "
                                                                                                                                                                                                                                                                                                                                  "pięćdziesiąt sześć"},
                                 {"0,0123456", "zero przecinek zero jeden dwa trzy cztery pięć sześć"}})
        EXPECT_EQ(zarnilo::inWords(digits), words);
}

TEST_F(SpokenWords, theVoiceTellsAWrongReadingFromTheRightOne)
{
    // What the voice did to the worked example and the lesson names before they were said in words.
    EXPECT_NE(sounds(phonemes("1 000 000 000 000 000, czyli")), sounds(phonemes("biliard, czyli")));
    EXPECT_NE(sounds(phonemes("0,000 000 000 000 001")), sounds(phonemes("jedna biliardowa")));
    EXPECT_NE(sounds(phonemes("0,000 000 000 000 001")),
              sounds(phonemes("zero przecinek zero zero zero zero zero zero zero zero zero zero zero zero zero zero jeden")));
    EXPECT_NE(sounds(phonemes("na 15-stym miejscu")), sounds(phonemes("na piętnastym miejscu")));
    EXPECT_NE(sounds(phonemes("Działania na potęgach cz. 1")), sounds(phonemes("Działania na potęgach, część pierwsza")));
}

TEST_F(SpokenWords, workedExamplesAndLessonNamesSoundAsMeant)
{
    using namespace std::string_literals;
    std::vector<Reading> readings = {
        {std::string(spoken::workedExamples()[0].example),
         "Jeden biliard, czyli jedynka i piętnaście zer, równa się dziesięć do potęgi piętnastej. Jedna "
         "biliardowa, gdzie jeden znajduje się na piętnastym miejscu po przecinku, równa się dziesięć do potęgi "
         "minus piętnastej."},
        {std::string(spoken::workedExamples()[1].example),
         "pięć do potęgi minus trzeciej równa się jeden przez pięć do potęgi trzeciej, równa się jeden przez sto "
         "dwadzieścia pięć."},
        {std::string(spoken::workedExamples()[2].example),
         "pięć do potęgi dwie piąte równa się pierwiastek stopnia pięć z pięć do potęgi drugiej."},
        {std::string(spoken::workedExamples()[3].example),
         "pięć do potęgi minus piątej razy pięć do potęgi dwudziestej pierwszej równa się pięć do potęgi o "
         "wykładniku minus pięć plus dwadzieścia jeden, czyli pięć do potęgi szesnastej. trzy do potęgi piątej "
         "przez trzy do potęgi dziewiątej równa się trzy do potęgi o wykładniku pięć minus dziewięć, czyli trzy do "
         "potęgi minus czwartej."},
        {std::string(spoken::workedExamples()[4].example),
         "dziewięć do potęgi szóstej razy dwa do potęgi szóstej równa się dziewięć razy dwa, całość do potęgi "
         "szóstej. dwa do potęgi czwartej, całość do potęgi trzeciej, równa się dwa do potęgi o wykładniku cztery "
         "razy trzy, czyli dwa do potęgi dwunastej."},
        {std::string(spoken::shiftHeading),
         "Każdą liczbę można przedstawić jako iloczyn pewnej liczby i pewnej potęgi liczby dziesięć"},
        {std::string(spoken::lessonName(5)), "Działania na potęgach, część pierwsza"},
        {std::string(spoken::lessonName(6)), "Działania na potęgach, część druga"},
    };
    ASSERT_EQ(spoken::workedExamples().size(), 5u);
    for (const auto &example : spoken::workedExamples())
        readings.push_back({std::string(example.heading), std::string(example.heading)});
    for (int lesson = 1; lesson <= 4; ++lesson)
        readings.push_back({std::string(spoken::lessonName(lesson)), std::string(spoken::lessonName(lesson))});
    expectHeardAsMeant(readings);
}

TEST_F(SpokenWords, everyRowOfTheShiftDemonstrationSoundsAsMeant)
{
    std::vector<std::string> texts;
    for (const ShiftRowText &row : shiftRows)
        for (bool towardsHigherRows : {true, false})
            texts.push_back(spoken::shiftRow({std::string(row.equation), std::string(row.exponent)}, towardsHigherRows));
    expectHeardAsMeant(inWords(texts));
}

// Every kind of task at the ends of its ranges and between them, the cues, and the verdicts with
// the answers they carry, and what holding a worked example says.
TEST_F(SpokenWords, tasksCuesAndVerdictsOfEveryLessonSoundAsMeant)
{
    using namespace designed;
    std::vector<std::string> texts;
    const auto drawn = [&](int kind, std::initializer_list<int> numbers) {
        EngineRig rig;
        chooseLesson(rig, kind, numbers);
        texts.push_back(rig.display.announcements.back()); // the cue, with the task
        texts.push_back(spoken::checkVerdict(false, rig.state.ExpectedAnswer));
    };
    for (int n = powerOfTenExponent.lowest; n <= powerOfTenExponent.highest; ++n)
        for (int coin : {0, 1})
            drawn(1, {n, coin});
    for (int b : {shiftDigits.lowest, 1234, shiftDigits.highest - 1, shiftDigits.highest})
        for (int k : {shiftPlaces.lowest, 2, shiftPlaces.highest})
            for (int coin : {0, 1})
                for (int e : {shiftBy.lowest, shiftBy.highest}) {
                    const ExponentShiftTask task = exponentShiftTask(b, k, coin, e, ",");
                    if (!task.showsExponentForm())
                        texts.push_back(task.spoken);
                }
    for (int a : {negativeExponentBase.lowest, negativeExponentBase.highest})
        for (int n : {negativeExponent.lowest, negativeExponent.highest})
            drawn(3, {a, n});
    for (int p = rootPower.lowest; p <= rootPower.highest; ++p)
        for (int q = rootIndex.lowest; q <= rootIndex.highest; ++q)
            texts.push_back(spoken::rationalExponentTask(std::to_string(p), std::to_string(q)));
    for (auto [lesson, operands] : {std::pair{5, firstOperationsNumbers}, {6, secondOperationsNumbers}}) {
        const int low = operands.lowest, high = operands.highest;
        for (int coin : {0, 1})
            for (auto [a, b] : {std::pair{low, high}, {high, low}, {0, -1}, {low, low}, {high, high}})
                drawn(lesson, {coin, a, b});
    }
    texts.push_back(spoken::rootCheckVerdict(false, {.index = "8", .power = "7"}));
    texts.push_back(spoken::nextVerdict(true, spoken::negativeExponentTask("5", "-4")));
    texts.push_back(spoken::nextVerdict(false, spoken::productOfPowersTask("-10", "9")));
    texts.push_back(std::string(spoken::right));
    texts.push_back(std::string(spoken::exampleHeld));
    texts.push_back(std::string(spoken::exampleGoesOn));
    expectHeardAsMeant(inWords(texts));
}

} // namespace
} // namespace zarnilo
