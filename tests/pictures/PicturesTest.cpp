// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures against the pixels their descriptions fix. Every expectation here is written out
// afresh from the description of each picture (formulas, row lists, colour tables), never taken
// from the tables that draw the pictures.

#include "Pictures.h"
#include "QtTestUnderWine.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <set>
#include <utility>

using namespace zarnilo;
using namespace zarnilo::pictures;
using form::Picture;

// Compares each picture with expected pixels spelled out here as formulas, row lists and colour
// tables. Text such as "5:10-11" is parsed into sets of column and row pairs, outlines are
// completed by mirroring, and a flood fill from a point inside finds the area they enclose.
// Comparison helpers return an empty string on a match and otherwise the first differing place,
// which becomes the failure message. Tests with a _data partner run once per row it adds. The two
// metatype declarations let Picture and ImageSet be used as columns of those rows, and they have
// to stand at global scope.
Q_DECLARE_METATYPE(zarnilo::form::Picture)
Q_DECLARE_METATYPE(zarnilo::ImageSet)

namespace {

// These colours carry no alpha bits. They may be compared only with values whose alpha has been
// masked off, as rgbAt does; code that builds an image from them for a fill adds 0xFF000000.
constexpr QRgb panelColour = 0xEEECDD;
constexpr QRgb panelHatch = 0xE4E8D0;
constexpr QRgb buttonGround = 0xECE9D8;
constexpr QRgb arrowGreen = 0xBDCCB8;

// A fully transparent pixel of a premultiplied image reads as 0 here, the same as opaque black, so
// tests on images with transparency look at the alpha as well.
QRgb rgbAt(const QImage &image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }
int alphaAt(const QImage &image, int x, int y) { return qAlpha(image.pixel(x, y)); }

// Pads to six digits, so 0x00181818 becomes "#181818" and 0 becomes "#000000". The mask lets
// callers pass raw pixel values with alpha. Comparing these strings instead of the numbers makes a
// failed QCOMPARE print readable colours.
QString hex(QRgb colour) { return QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper(); }
QString where(int x, int y) { return QStringLiteral("column %1, row %2").arg(x).arg(y); }

using Pixel = std::pair<int, int>; // column, row

/// Numbers written as the descriptions write them: "4-7,16-21", "5", "" for none.
std::set<int> numbers(const QString &text)
{
    // A single number has no dash, so front and back are the same element and the loop runs once:
    // "5,18-23" gives 5 and 18 to 23, seven numbers. Empty text gives an empty set. Negative
    // numbers cannot be written, since the dash always separates two ends, and a range written
    // backwards adds nothing.
    std::set<int> result;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList ends = part.trimmed().split(QLatin1Char('-'));
        const int first = ends.front().toInt(), last = ends.back().toInt();
        for (int n = first; n <= last; ++n)
            result.insert(n);
    }
    return result;
}

/// "rows:columns" groups separated by spaces, e.g. "11-13:5 14-17:4" or "24:13-14,26-27".
std::set<Pixel> pixels(const QString &text)
{
    // The text puts rows first, but the pairs are stored column first: "24:13-14,26-27" becomes
    // (13,24), (14,24), (26,24) and (27,24). Each group needs its colon, because both halves are
    // indexed without a check, and a space may stand only between groups.
    std::set<Pixel> result;
    for (const QString &group : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList halves = group.split(QLatin1Char(':'));
        for (int row : numbers(halves[0]))
            for (int column : numbers(halves[1]))
                result.insert({column, row});
    }
    return result;
}

/// The quarter and its mirror images across the two axes of symmetry.
std::set<Pixel> mirrored(const std::set<Pixel> &quarter, int columnSum, int rowSum)
{
    // A sum is what a coordinate and its mirror image add up to, which allows an axis between two
    // pixels. With a column sum of 39 the axis lies at 19.5 and column 16 pairs with 23; with a
    // row sum of 35 row 2 pairs with 33. Every pixel yields up to four, and the set absorbs any
    // that coincide.
    std::set<Pixel> result;
    for (auto [c, r] : quarter)
        for (int column : {c, columnSum - c})
            for (int row : {r, rowSum - r})
                result.insert({column, row});
    return result;
}

/// Everything a 4-connected fill from `start` reaches without crossing the outline.
std::set<Pixel> inside(const std::set<Pixel> &outline, Pixel start, int size)
{
    // The start is taken as reached without a test against the outline, so callers must choose a
    // point that is truly inside.
    std::set<Pixel> reached{start};
    std::vector<Pixel> todo{start};
    while (!todo.empty()) {
        auto [c, r] = todo.back();
        todo.pop_back();
        // Diagonal neighbours are left out on purpose: the outlines step diagonally from row to
        // row, and a fill that moved diagonally would slip out between two such pixels.
        for (Pixel next : {Pixel{c + 1, r}, Pixel{c - 1, r}, Pixel{c, r + 1}, Pixel{c, r - 1}}) {
            // Staying within the square makes the fill end even if the outline has a gap. It would
            // then spread to the corner, which is why the callers check that (0,0) was not
            // reached.
            if (next.first < 0 || next.second < 0 || next.first >= size || next.second >= size)
                continue;
            if (outline.count(next) || reached.count(next))
                continue;
            // Marking a pixel when it is queued, not when it is taken out, keeps it from being
            // queued again by another neighbour.
            reached.insert(next);
            todo.push_back(next);
        }
    }
    return reached;
}

/// What a pixel of a face frame should be: transparent, or opaque in a colour.
struct Expected {
    // The defaults mean transparent, so an empty initializer is enough to say that nothing should
    // be drawn at a pixel.
    bool opaque = false;
    QRgb colour = 0;
};

/// Compares every pixel; names the first that differs.
QString compareFace(const QImage &image, const std::function<Expected(int, int)> &expected)
{
    // The size comes first because the loops read a fixed 40 × 40 area. A null image has size 0 ×
    // 0 and is reported here instead of being read.
    if (image.size() != QSize(40, 40))
        return QStringLiteral("size %1 × %2").arg(image.width()).arg(image.height());
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const Expected want = expected(x, y);
            const int alpha = alphaAt(image, x, y);
            // The colour of a transparent pixel is not looked at. Partial alpha fails either way:
            // a transparent pixel must have exactly 0 and an opaque one exactly 255.
            if (!want.opaque && alpha != 0)
                return where(x, y) + QStringLiteral(": should be transparent, alpha %1").arg(alpha);
            if (want.opaque && (alpha != 255 || rgbAt(image, x, y) != want.colour))
                return where(x, y) + QStringLiteral(": should be opaque %1, is %2 alpha %3")
                                         .arg(hex(want.colour), hex(rgbAt(image, x, y)))
                                         .arg(alpha);
        }
    return {};
}

// Whole pixel values are compared, alpha included, although the message shows only the colours.
QString firstDifference(const QImage &actual, const QImage &expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return where(x, y) + QStringLiteral(": %1, expected %2")
                                         .arg(hex(actual.pixel(x, y)), hex(expected.pixel(x, y)));
    return {};
}

/// A face box's background with something on it, so that untouched pixels can be told apart.
QImage patternedCanvas(int size)
{
    // Diagonal hatch lines, one pixel wide, fall where column plus row is a multiple of 8.
    QImage canvas(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            canvas.setPixel(x, y, (x + y) % 8 == 0 ? panelHatch : panelColour);
    return canvas;
}

// ---- the faces as described --------------------------------------------------------------------

const std::set<Pixel> &happyOutline()
{
    // Only the upper-left quarter is listed. Its extremes, column 4 and row 2, mirror to column 35
    // and row 33, so the whole outline is 32 pixels wide and high. Rows 14-17 join their images in
    // rows 18-21 without a gap, which the flood fill depends on.
    static const std::set<Pixel> outline = mirrored(
        pixels("2:16-19 3:13-15 4:11-12 5:10-11 6:9 7:8 8:7 9:6-7 10:6 11-13:5 14-17:4"), 39, 35);
    return outline;
}

bool happyEye(int c, int r)
{
    // Each eye is four columns wide and seven rows high with its corners cut: rows 10 and 16 keep
    // only the middle two columns. The eyes mirror each other about the outline's own axis, since
    // 14 + 25 and 17 + 22 are both 39.
    if (r < 10 || r > 16)
        return false;
    if (r == 10 || r == 16)
        return c == 15 || c == 16 || c == 23 || c == 24;
    return (c >= 14 && c <= 17) || (c >= 22 && c <= 25);
}

const std::set<Pixel> &happySmile()
{
    // The smile is written out in full because it does not share the outline's axis: its ends, 12
    // and 28, add up to 40 rather than 39, so it sits half a pixel to the right and could not be
    // made with the outline's column sum.
    static const std::set<Pixel> smile = pixels(
        "20-22:12,28 23:13,27 24:13-14,26-27 25:14-15,25-26 26:15-16,24-25 27:17-23");
    return smile;
}

const std::set<Pixel> &sadRing()
{
    // The same size as the happy outline but placed two pixels further right and down: columns 6
    // to 37 and rows 4 to 35, hence the sums 43 and 39.
    static const std::set<Pixel> ring = mirrored(
        pixels("4:18-21 5:15-17 6:13-14 7:12 8:11 9:10 10:9 11-12:8 13-15:7 16-19:6"), 43, 39);
    return ring;
}

bool sadEye(int c, int r)
{
    // The happy face's eye shape, moved by two columns and two rows like the ring around it.
    if (r < 12 || r > 18)
        return false;
    if (r == 12 || r == 18)
        return c == 17 || c == 18 || c == 25 || c == 26;
    return (c >= 16 && c <= 19) || (c >= 24 && c <= 27);
}

const std::set<Pixel> &sadFrownUpper()
{
    // The frown is drawn in two strokes of different colour. This one takes the line colour; it
    // arches from row 21 down to the ends at columns 12 and 31.
    static const std::set<Pixel> frown =
        pixels("21:19-24 22:17-18,25-26 23:15-16,27-28 24:14,29 25:13,30 26-27:12,31");
    return frown;
}

const std::set<Pixel> &sadFrownLower()
{
    // This stroke hugs the underside of the upper one: the upper stroke's row 21, columns 19-24,
    // reappears here as row 22, and so on down. The two sets share no pixel, so the order in which
    // they are tested does not change the result.
    static const std::set<Pixel> frown =
        pixels("22:19-24 23:17-18,25-26 24:15-16,27-28 25:14,29 26-27:13,30");
    return frown;
}

} // namespace

// Qt Test calls the private slots as tests, and a slot ending in _data first fills the table for
// its namesake. A failed check returns from the function it stands in, so the remaining pixels of
// that data row are not examined but the next row still runs. Because the class has Q_OBJECT and
// lives in a .cpp file, the .moc include at the end is required.
class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    // ---- the stored pictures ----

    void storedPictures_data()
    {
        // Column names and types have to match the QFETCH lines of the test exactly, and values
        // are streamed in column order. That is why plain literals are wrapped as QRgb(0xFFFFFF):
        // an unwrapped one would be an int, not the unsigned type of the column.
        QTest::addColumn<Picture>("which");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRgb>("bottomLeft");
        QTest::newRow("sphere glyph") << Picture::Sphere << QSize(17, 16) << buttonGround;
        QTest::newRow("arrow glyph") << Picture::Arrow << QSize(22, 25) << panelColour;
        QTest::newRow("tick glyph") << Picture::Tick << QSize(32, 26) << buttonGround;
        QTest::newRow("brace") << Picture::Brace << QSize(96, 16) << QRgb(0xFFFFFF);
        QTest::newRow("up arrow") << Picture::UpArrow << QSize(25, 22) << panelColour;
        QTest::newRow("left arrow") << Picture::LeftArrow << QSize(22, 25) << panelColour;
        QTest::newRow("down arrow") << Picture::DownArrow << QSize(25, 22) << panelColour;
        QTest::newRow("right arrow") << Picture::RightArrow << QSize(22, 25) << panelColour;
    }

    void storedPictures()
    {
        QFETCH(Picture, which);
        QFETCH(QSize, size);
        QFETCH(QRgb, bottomLeft);
        const QImage image = picture(which);
        // Must precede the pixel checks: the bottom-left corner is addressed through the expected
        // height and has to exist in the image.
        QCOMPARE(image.size(), size);
        QCOMPARE(image.format(), QImage::Format_RGB32); // 24-bit, opaque
        QCOMPARE(hex(rgbAt(image, 0, size.height() - 1)), hex(bottomLeft));
        // The colour treated as transparent must be the one in the bottom-left corner. Passing
        // both through hex makes the check indifferent to alpha bits.
        QCOMPARE(hex(transparentColour(image)), hex(bottomLeft));
    }

    // ---- arrows ----

    void arrows_data()
    {
        QTest::addColumn<Picture>("which");
        QTest::newRow("up") << Picture::UpArrow;
        QTest::newRow("down") << Picture::DownArrow;
        QTest::newRow("left") << Picture::LeftArrow;
        QTest::newRow("right") << Picture::RightArrow;
        QTest::newRow("arrow glyph") << Picture::Arrow;
    }

    void arrows()
    {
        QFETCH(Picture, which);
        // The head narrows by one pixel each side per line towards its tip on the middle line
        // (column or row 12); the shaft is a plain rectangle.
        const auto within = [](int n, int first, int last) { return n >= first && n <= last; };
        // For the up arrow, row 1 allows a distance of 0 from column 12, just the tip, and row 12
        // a distance of 11, columns 1 to 23. The row limits matter: without them the formula would
        // keep widening below the head, covering columns 0 to 24 in row 13, where only the shaft,
        // columns 7 to 17, belongs. The other directions are the same shape turned.
        const auto onArrow = [&](int c, int r) {
            switch (which) {
            case Picture::UpArrow:
                return (within(r, 1, 12) && std::abs(c - 12) <= r - 1) || (within(r, 13, 20) && within(c, 7, 17));
            case Picture::DownArrow:
                return (within(r, 9, 20) && std::abs(c - 12) <= 20 - r) || (within(r, 1, 8) && within(c, 7, 17));
            case Picture::LeftArrow:
                return (within(c, 1, 12) && std::abs(r - 12) <= c - 1) || (within(c, 13, 20) && within(r, 7, 17));
            default: // the right arrow and the arrow glyph
                return (within(c, 9, 20) && std::abs(r - 12) <= 20 - c) || (within(c, 1, 8) && within(r, 7, 17));
            }
        };
        const QImage image = picture(which);
        // The loops cover the margins too, so a green pixel outside the shape fails just as a
        // missing one does.
        for (int r = 0; r < image.height(); ++r)
            for (int c = 0; c < image.width(); ++c)
                QVERIFY2(rgbAt(image, c, r) == (onArrow(c, r) ? arrowGreen : panelColour),
                         qPrintable(where(c, r) + QStringLiteral(" is ") + hex(rgbAt(image, c, r))));
    }

    void arrowTips_data()
    {
        // The lines that the description spells out, as a second, literal check.
        QTest::addColumn<Picture>("which");
        // Says how to read the next two columns: true means that line is a row and covered lists
        // columns, false means that line is a column and covered lists rows. An empty list demands
        // a line without any green.
        QTest::addColumn<bool>("alongRows");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("covered");
        QTest::newRow("up, tip") << Picture::UpArrow << true << 1 << "12";
        QTest::newRow("up, head base") << Picture::UpArrow << true << 12 << "1-23";
        QTest::newRow("up, shaft end") << Picture::UpArrow << true << 20 << "7-17";
        QTest::newRow("up, margin") << Picture::UpArrow << true << 21 << "";
        QTest::newRow("down, head base") << Picture::DownArrow << true << 9 << "1-23";
        QTest::newRow("down, tip") << Picture::DownArrow << true << 20 << "12";
        QTest::newRow("down, shaft") << Picture::DownArrow << true << 1 << "7-17";
        QTest::newRow("left, tip") << Picture::LeftArrow << false << 1 << "12";
        QTest::newRow("left, head base") << Picture::LeftArrow << false << 12 << "1-23";
        QTest::newRow("left, shaft") << Picture::LeftArrow << false << 20 << "7-17";
        QTest::newRow("right, head base") << Picture::RightArrow << false << 9 << "1-23";
        QTest::newRow("right, tip") << Picture::RightArrow << false << 20 << "12";
        QTest::newRow("right, shaft") << Picture::RightArrow << false << 8 << "7-17";
        QTest::newRow("right, margin") << Picture::RightArrow << false << 0 << "";
    }

    void arrowTips()
    {
        QFETCH(Picture, which);
        QFETCH(bool, alongRows);
        QFETCH(int, line);
        QFETCH(QString, covered);
        const QImage image = picture(which);
        const std::set<int> want = numbers(covered);
        const int length = alongRows ? image.width() : image.height();
        for (int i = 0; i < length; ++i) {
            const QRgb colour = alongRows ? rgbAt(image, i, line) : rgbAt(image, line, i);
            QCOMPARE(hex(colour), hex(want.count(i) ? arrowGreen : panelColour));
        }
    }

    // Compares the images as wholes, size included, which is also why the arrow test can treat
    // both in its default case.
    void arrowGlyphIsTheRightArrow() { QCOMPARE(picture(Picture::Arrow), picture(Picture::RightArrow)); }

    // ---- tick ----

    void tick_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("columns");
        // Entries left unset stay null and stand for rows without any green. They are turned into
        // empty text below, so the blank rows above and below the tick are checked as well.
        const char *rows[26] = {};
        rows[2] = "25-27";
        rows[3] = "24-28";
        rows[4] = "24-28";
        rows[5] = "23-28";
        rows[6] = "22-28";
        rows[7] = "21-27";
        rows[8] = "21-26";
        rows[9] = "20-25";
        rows[10] = "19-24";
        rows[11] = "5,18-23";
        rows[12] = "4-6,17-22";
        rows[13] = "4-7,16-21";
        rows[14] = "5-8,15-20";
        rows[15] = "6-8,14-19";
        rows[16] = "6-9,13-18";
        rows[17] = "7-10,12-17";
        rows[18] = "8-16";
        rows[19] = "8-15";
        rows[20] = "9-14";
        rows[21] = "10-13";
        rows[22] = "11";
        for (int r = 0; r < 26; ++r)
            QTest::addRow("row %d", r) << r << QString::fromLatin1(rows[r] ? rows[r] : "");
    }

    void tick()
    {
        QFETCH(int, row);
        QFETCH(QString, columns);
        const QImage image = picture(Picture::Tick);
        const std::set<int> tick = numbers(columns);
        for (int c = 0; c < 32; ++c)
            QVERIFY2(rgbAt(image, c, row) == (tick.count(c) ? arrowGreen : buttonGround),
                     qPrintable(where(c, row) + QStringLiteral(" is ") + hex(rgbAt(image, c, row))));
    }

    // ---- brace ----

    void brace()
    {
        // The brace is small enough to be drawn out completely: a white image receives the listed
        // pixels, and everything not listed must stay white.
        QImage expected(96, 16, QImage::Format_RGB32);
        expected.fill(0xFFFFFFFF);
        const auto put = [&](const QString &where, QRgb colour) {
            for (auto [c, r] : pixels(where))
                expected.setPixel(c, r, colour | 0xFF000000);
        };
        // Row 7 leaves out column 48, where the point hangs down through rows 8 and 9. Each arm is
        // 41 pixels long, and the ends mirror each other about column 48: 6 with 90, 5 with 91, 4
        // with 92.
        put("7:7-47,49-89 8-9:48 6:6,90", 0x000000); // arms, point, ends turning up
        put("6:5,91", 0x686868);
        put("5:4,92", 0x4D4D4D);
        // The two near-white pixels have different greys and are not mirror images, 7 + 88 being
        // 95 and not 96, so they are given one by one.
        put("6:7", 0xE1E1E1);
        put("6:88", 0xF0F0F0);
        const QString difference = firstDifference(picture(Picture::Brace), expected);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // ---- sphere ----

    void sphere()
    {
        // Unlike the other glyphs, the ball is not fixed pixel by pixel; the checks pin down its
        // extent, its colour range and where its lightest and darkest parts lie. Brightness is
        // measured as the plain sum of the three channels.
        const QImage image = picture(Picture::Sphere);
        const auto sum = [&](int c, int r) {
            const QRgb p = image.pixel(c, r);
            return qRed(p) + qGreen(p) + qBlue(p);
        };

        for (int r = 0; r < 16; ++r)
            QCOMPARE(hex(rgbAt(image, 16, r)), hex(buttonGround)); // column 16 is ground only
        for (Pixel corner : {Pixel{0, 0}, Pixel{15, 0}, Pixel{0, 15}, Pixel{15, 15}})
            QCOMPARE(hex(rgbAt(image, corner.first, corner.second)), hex(buttonGround));

        // The ball is 16 pixels across: it reaches every edge of columns 0–15 and rows 0–15.
        bool touches[4] = {};
        for (int i = 0; i < 16; ++i) {
            touches[0] |= rgbAt(image, 0, i) != buttonGround;
            touches[1] |= rgbAt(image, 15, i) != buttonGround;
            touches[2] |= rgbAt(image, i, 0) != buttonGround;
            touches[3] |= rgbAt(image, i, 15) != buttonGround;
        }
        QVERIFY(touches[0] && touches[1] && touches[2] && touches[3]);

        // Solid in the middle, in warm greys throughout.
        int nearGround = 0;
        for (int r = 0; r < 16; ++r)
            for (int c = 0; c < 16; ++c) {
                const QRgb p = image.pixel(c, r);
                // Distances are taken from the pixel's centre to the ball's centre at (8,8), the
                // middle of a 16-pixel square. Every pixel within radius 7 must be drawn, which
                // leaves one pixel of rim free to blend into the ground.
                const double dx = c + 0.5 - 8, dy = r + 0.5 - 8;
                if (dx * dx + dy * dy <= 7.0 * 7.0)
                    QVERIFY2((p & 0xFFFFFF) != buttonGround, qPrintable(where(c, r)));
                // Ground pixels have to be skipped before the count below, since they would all
                // pass its closeness test and hide a rim without any smoothing.
                if ((p & 0xFFFFFF) == buttonGround)
                    continue;
                // Warm grey means that red is at least green and green at least blue.
                QVERIFY2(qRed(p) >= qGreen(p) && qGreen(p) >= qBlue(p), qPrintable(where(c, r) + hex(p)));
                if (std::abs(qRed(p) - 0xEC) <= 16 && std::abs(qGreen(p) - 0xE9) <= 16 && std::abs(qBlue(p) - 0xD8) <= 16)
                    ++nearGround;
            }
        QVERIFY2(nearGround >= 4, "the rim should be smoothed into the ground with drawn pixels");

        // The bright spot, up to #FAFADD, around columns 4–5, rows 5–6, is the brightest part
        // apart from the reflection at column 12, row 11.
        QCOMPARE(hex(rgbAt(image, 12, 11)), hex(0xFFFFD4));
        int spot = 0;
        for (int r = 5; r <= 6; ++r)
            for (int c = 4; c <= 5; ++c)
                spot = std::max(spot, sum(c, r));
        // The brightest of the four pixels must reach 250 + 250 + 221 = 721 exactly. The
        // reflection, 255 + 255 + 212 = 722, is one brighter, so the loop below has to exempt it
        // by position.
        QCOMPARE(spot, 0xFA + 0xFA + 0xDD);
        for (int r = 0; r < 16; ++r)
            for (int c = 0; c < 16; ++c)
                if (!(c >= 4 && c <= 5 && r >= 5 && r <= 6) && !(c == 12 && r == 11))
                    QVERIFY2(sum(c, r) < spot, qPrintable(where(c, r)));

        // Mid tones about #B9B39C in the middle.
        const QRgb middle = image.pixel(8, 8);
        QVERIFY2(std::abs(qRed(middle) - 0xB9) <= 0x18 && std::abs(qGreen(middle) - 0xB3) <= 0x18 && std::abs(qBlue(middle) - 0x9C) <= 0x18,
                 qPrintable(hex(middle)));

        // The darkest pixels, #666358 to about #726D5D, lie on the lower-left and upper-right rim.
        int darkest = 3 * 255;
        for (int r = 0; r < 16; ++r)
            for (int c = 0; c < 16; ++c)
                darkest = std::min(darkest, sum(c, r));
        // The bounds are 289 and 316 in channel sums. The upper one is used again below to pick
        // out the pixels that count as dark.
        QVERIFY(darkest >= 0x66 + 0x63 + 0x58 && darkest <= 0x72 + 0x6D + 0x5D);
        for (int r = 0; r < 16; ++r)
            for (int c = 0; c < 16; ++c)
                if (sum(c, r) <= 0x72 + 0x6D + 0x5D) {
                    const double dx = c + 0.5 - 8, dy = r + 0.5 - 8;
                    // Rows grow downwards, so a negative product means left and below the centre
                    // or right and above it. The second condition keeps dark pixels at least 5
                    // pixels from the centre.
                    QVERIFY2(dx * dy < 0 && dx * dx + dy * dy >= 5.0 * 5.0, qPrintable(where(c, r)));
                }
    }

    // ---- transparency by colour ----

    void glyphsLeaveNoGround_data()
    {
        QTest::addColumn<Picture>("which");
        QTest::addColumn<QRgb>("face");
        QTest::newRow("sphere on grey") << Picture::Sphere << QRgb(0xD4D0C8);
        QTest::newRow("sphere on white") << Picture::Sphere << QRgb(0xFFFFFF);
        QTest::newRow("tick on grey") << Picture::Tick << QRgb(0xD4D0C8);
        QTest::newRow("arrow on grey") << Picture::Arrow << QRgb(0xD4D0C8);
        // The face colour here is close to the arrow's own ground but not equal to it, so a ground
        // pixel left behind would still be noticed.
        QTest::newRow("arrow on the ground of the tick") << Picture::Arrow << buttonGround;
    }

    void glyphsLeaveNoGround()
    {
        QFETCH(Picture, which);
        QFETCH(QRgb, face);
        const QImage glyph = picture(which);
        // Taken from the picture itself, because the glyphs do not share one ground colour.
        const QRgb ground = rgbAt(glyph, 0, glyph.height() - 1);

        const QImage transparent = withoutBottomLeftColour(glyph);
        QCOMPARE(transparent.format(), QImage::Format_ARGB32_Premultiplied);

        QImage button(glyph.size(), QImage::Format_RGB32);
        // The result is painted onto a button face as it would be in use; the painter's own scope
        // ends the painting before any pixel is read back.
        button.fill(face | 0xFF000000);
        {
            QPainter painter(&button);
            painter.drawImage(0, 0, transparent);
        }
        int groundPixels = 0;
        for (int r = 0; r < glyph.height(); ++r)
            for (int c = 0; c < glyph.width(); ++c) {
                const int alpha = alphaAt(transparent, c, r);
                QVERIFY2(alpha == 0 || alpha == 255, qPrintable(where(c, r)));
                if (rgbAt(glyph, c, r) == ground) {
                    ++groundPixels;
                    QCOMPARE(hex(rgbAt(button, c, r)), hex(face));
                } else {
                    // pixels that differ from the ground, however slightly, are drawn as they are
                    QCOMPARE(hex(rgbAt(button, c, r)), hex(rgbAt(glyph, c, r)));
                }
            }
        // Guards against a pass without evidence, in case no pixel had matched the ground at all.
        QVERIFY(groundPixels > 0);
    }

    void onlyTheExactBottomLeftColourIsLeftOut()
    {
        QImage image(4, 2, QImage::Format_RGB32);
        // The last three pixels each differ from the bottom-left colour by one step in one
        // channel: blue, red, then green. They must stay opaque, so a comparison with any
        // tolerance would fail.
        const QRgb row0[4] = {0xECE9D8, 0xECE9D9, 0xEDE9D8, 0xECE8D8};
        const QRgb row1[4] = {0xECE9D8, 0xECE9D8, 0x000000, 0xFFFFFF};
        for (int x = 0; x < 4; ++x) {
            image.setPixel(x, 0, row0[x] | 0xFF000000);
            image.setPixel(x, 1, row1[x] | 0xFF000000);
        }
        const QImage result = withoutBottomLeftColour(image);
        const int wantAlpha0[4] = {0, 255, 255, 255};
        const int wantAlpha1[4] = {0, 0, 255, 255};
        for (int x = 0; x < 4; ++x) {
            QCOMPARE(alphaAt(result, x, 0), wantAlpha0[x]);
            QCOMPARE(alphaAt(result, x, 1), wantAlpha1[x]);
            // A transparent pixel no longer has a colour to compare; it reads back as 0.
            if (wantAlpha0[x])
                QCOMPARE(hex(rgbAt(result, x, 0)), hex(row0[x]));
        }
    }

    void braceStretchedOverHatch()
    {
        // `Panel1`'s filling shape: horizontal and vertical hatch lines on the panel colour.
        QImage panel(161, 17, QImage::Format_RGB32);
        // Vertical lines fall on columns 5, 13 and so on, horizontal ones on rows 3, 11.
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 161; ++x)
                panel.setPixel(x, y, ((x + 3) % 8 == 0 || (y + 5) % 8 == 0) ? panelHatch : panelColour);

        // White is made transparent at the original size and the result is stretched afterwards.
        // The checks below accept only the panel's own pixel or one of the five brace colours, so
        // stretching must repeat or drop whole pixels and never mix neighbours.
        const QImage brace = stretched(withoutBottomLeftColour(picture(Picture::Brace)), QSize(161, 17));
        QCOMPARE(brace.size(), QSize(161, 17));

        QImage shown = panel;
        {
            QPainter painter(&shown);
            painter.drawImage(0, 0, brace);
        }
        const std::set<QRgb> braceColours{0x000000, 0x686868, 0x4D4D4D, 0xE1E1E1, 0xF0F0F0};
        int black = 0;
        // Holds the largest number of black pixels in one row, not the longest unbroken run, so
        // the gap above the brace's point does not matter.
        int longestBlackRow = 0;
        for (int y = 0; y < 17; ++y) {
            int blackInRow = 0;
            for (int x = 0; x < 161; ++x) {
                const QRgb p = rgbAt(shown, x, y);
                QVERIFY2(p != 0xFFFFFF, qPrintable(where(x, y) + QStringLiteral(" is white")));
                QVERIFY2(p == rgbAt(panel, x, y) || braceColours.count(p), qPrintable(where(x, y) + hex(p)));
                if (p == 0x000000)
                    ++blackInRow;
            }
            black += blackInRow;
            longestBlackRow = std::max(longestBlackRow, blackInRow);
        }
        // the arms cover 82 of the 96 columns: about 137 of the 161 once stretched
        QVERIFY2(longestBlackRow >= 130, "the arms should span the stretched width");
        QVERIFY(black > longestBlackRow); // the point and the turned-up ends
    }

    // ---- stretching ----

    void stretchedArrows_data()
    {
        QTest::addColumn<Picture>("which");
        QTest::addColumn<QSize>("size");
        QTest::newRow("left arrow flattened") << Picture::LeftArrow << QSize(25, 17);
        QTest::newRow("up arrow narrowed") << Picture::UpArrow << QSize(12, 25);
        QTest::newRow("right arrow flattened") << Picture::RightArrow << QSize(25, 17);
        QTest::newRow("down arrow narrowed") << Picture::DownArrow << QSize(12, 25);
    }

    void stretchedArrows()
    {
        QFETCH(Picture, which);
        QFETCH(QSize, size);
        const QImage image = stretched(picture(which), size);
        QCOMPARE(image.size(), size);
        QCOMPARE(image.format(), QImage::Format_RGB32); // drawn opaque
        // Blended shades are ruled out pixel by pixel, and the counts then make sure both colours
        // survive. The arrow covers 144 + 88 = 232 of its 550 pixels, about 42 percent, so asking
        // for more than a quarter leaves room for rounding at any of these sizes.
        int green = 0, ground = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb p = rgbAt(image, x, y);
                QVERIFY2(p == arrowGreen || p == panelColour, qPrintable(where(x, y) + hex(p)));
                (p == arrowGreen ? green : ground)++;
            }
        QVERIFY(green > size.width() * size.height() / 4);
        QVERIFY(ground > 0);
    }

    // ---- happy face ----

    void happyFace_data()
    {
        // As the face fades, its line grey and the blue of its fill are the same value in every
        // frame, for instance 313131 with FFFF31. The two frames after these are empty and are
        // tested separately.
        QTest::addColumn<int>("frame");
        QTest::addColumn<QRgb>("fill");
        QTest::addColumn<QRgb>("line");
        QTest::newRow("0") << 0 << QRgb(0xFFFF00) << QRgb(0x000000);
        QTest::newRow("1") << 1 << QRgb(0xFFFF31) << QRgb(0x313131);
        QTest::newRow("2") << 2 << QRgb(0xFFFF4A) << QRgb(0x4A4A4A);
        QTest::newRow("3") << 3 << QRgb(0xFFFF6B) << QRgb(0x6B6B6B);
        QTest::newRow("4") << 4 << QRgb(0xFFFF84) << QRgb(0x848484);
        QTest::newRow("5") << 5 << QRgb(0xFFFF9C) << QRgb(0x9C9C9C);
        QTest::newRow("6") << 6 << QRgb(0xFFFFB5) << QRgb(0xB5B5B5);
        QTest::newRow("7") << 7 << QRgb(0xFFFFD6) << QRgb(0xD6D6D6);
    }

    void happyFace()
    {
        QFETCH(int, frame);
        QFETCH(QRgb, fill);
        QFETCH(QRgb, line);
        const std::set<Pixel> &outline = happyOutline();
        // The fill stops only at the outline and passes through eyes and smile, so the face set
        // contains them too and they have to be told apart below.
        const std::set<Pixel> face = inside(outline, {19, 19}, 40);
        QVERIFY(!face.count({0, 0})); // the outline is closed

        const QImage image = faceFrame(ImageSet::buzia1, frame);
        QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
        const QString difference = compareFace(image, [&](int c, int r) -> Expected {
            // The order decides each pixel: outline first, then everything not enclosed is
            // transparent, then the features, and what remains is fill.
            if (outline.count({c, r}))
                return {true, line};
            if (!face.count({c, r}))
                return {};
            if (happyEye(c, r) || happySmile().count({c, r}))
                return {true, line};
            return {true, fill};
        });
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // ---- sad face ----

    void sadFace_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<QRgb>("fill");
        QTest::addColumn<QRgb>("line");
        QTest::addColumn<QRgb>("shade");
        // An int column, so that -1 can stand for a ring that is not drawn. From frame 3 on the
        // shade equals the fill, so the lower frown stroke no longer shows; from frame 4 on the
        // ring is gone as well.
        QTest::addColumn<int>("ring"); // -1: transparent
        QTest::newRow("0") << 0 << QRgb(0xFF0000) << QRgb(0x000000) << QRgb(0x9C0000) << 0x7B7B7B;
        QTest::newRow("1") << 1 << QRgb(0xFF1818) << QRgb(0x181818) << QRgb(0xB51818) << 0x9C9C9C;
        QTest::newRow("2") << 2 << QRgb(0xFF4A4A) << QRgb(0x4A4A4A) << QRgb(0xE74A4A) << 0xCECECE;
        QTest::newRow("3") << 3 << QRgb(0xFF6B6B) << QRgb(0x6B6B6B) << QRgb(0xFF6B6B) << 0xE7E7E7;
        QTest::newRow("4") << 4 << QRgb(0xFF8484) << QRgb(0x848484) << QRgb(0xFF8484) << -1;
        QTest::newRow("5") << 5 << QRgb(0xFF9C9C) << QRgb(0x9C9C9C) << QRgb(0xFF9C9C) << -1;
        QTest::newRow("6") << 6 << QRgb(0xFFB5B5) << QRgb(0xB5B5B5) << QRgb(0xFFB5B5) << -1;
        QTest::newRow("7") << 7 << QRgb(0xFFD6D6) << QRgb(0xD6D6D6) << QRgb(0xFFD6D6) << -1;
        QTest::newRow("8") << 8 << QRgb(0xFFEFEF) << QRgb(0xEFEFEF) << QRgb(0xFFEFEF) << -1;
    }

    void sadFace()
    {
        QFETCH(int, frame);
        QFETCH(QRgb, fill);
        QFETCH(QRgb, line);
        QFETCH(QRgb, shade);
        QFETCH(int, ring);
        const std::set<Pixel> &outline = sadRing();
        // The starting point lies between the eyes. The ring bounds the face even in the frames
        // where it is transparent.
        const std::set<Pixel> face = inside(outline, {21, 15}, 40);
        QVERIFY(!face.count({0, 0}));

        const QImage image = faceFrame(ImageSet::buzia2, frame);
        QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
        const QString difference = compareFace(image, [&](int c, int r) -> Expected {
            if (outline.count({c, r}))
                return ring < 0 ? Expected{} : Expected{true, QRgb(ring)};
            if (!face.count({c, r}))
                return {};
            if (sadEye(c, r) || sadFrownUpper().count({c, r}))
                return {true, line};
            if (sadFrownLower().count({c, r}))
                return {true, shade};
            return {true, fill};
        });
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // ---- masks ----

    void faceMasksAreSymmetric_data()
    {
        QTest::addColumn<ImageSet>("set");
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("columnSum");
        QTest::addColumn<int>("rowSum");
        // The last two numbers are the same mirror sums that complete each face's outline.
        QTest::newRow("happy 0") << ImageSet::buzia1 << 0 << 39 << 35;
        QTest::newRow("happy 7") << ImageSet::buzia1 << 7 << 39 << 35;
        QTest::newRow("sad 0") << ImageSet::buzia2 << 0 << 43 << 39;
        QTest::newRow("sad 4") << ImageSet::buzia2 << 4 << 43 << 39;
        QTest::newRow("sad 8") << ImageSet::buzia2 << 8 << 43 << 39;
    }

    void faceMasksAreSymmetric()
    {
        QFETCH(ImageSet, set);
        QFETCH(int, frame);
        QFETCH(int, columnSum);
        QFETCH(int, rowSum);
        const QImage image = faceFrame(set, frame);
        int opaque = 0;
        for (int r = 0; r < 40; ++r)
            for (int c = 0; c < 40; ++c) {
                const int alpha = alphaAt(image, c, r);
                QVERIFY2(alpha == 0 || alpha == 255, qPrintable(where(c, r)));
                opaque += alpha == 255;
                // The axes are not centred in the frame, so some mirror positions fall outside:
                // with a column sum of 43 column 0 would pair with 43, and with a row sum of 35
                // row 39 with -4. Such pixels have no partner and are only checked for being fully
                // opaque or fully transparent.
                const int mc = columnSum - c, mr = rowSum - r;
                if (mc >= 0 && mc < 40)
                    QVERIFY2(alphaAt(image, mc, r) == alpha, qPrintable(where(c, r)));
                if (mr >= 0 && mr < 40)
                    QVERIFY2(alphaAt(image, c, mr) == alpha, qPrintable(where(c, r)));
            }
        // A disc 30 pixels across has about 707 pixels, so 600 rejects an empty or hollow frame,
        // which would be symmetric too.
        QVERIFY(opaque > 600); // a face about 30 pixels across
    }

    void emptyAndMissingFramesDrawNothing_data()
    {
        QTest::addColumn<ImageSet>("set");
        QTest::addColumn<int>("frame");
        // Separates two ways of showing nothing: a frame that exists but is wholly transparent,
        // and a number outside the set, for which a null image is expected.
        QTest::addColumn<bool>("exists");
        QTest::newRow("happy 8") << ImageSet::buzia1 << 8 << true;
        QTest::newRow("happy 9") << ImageSet::buzia1 << 9 << true;
        QTest::newRow("sad 9") << ImageSet::buzia2 << 9 << true;
        QTest::newRow("happy 10, the frame at rest") << ImageSet::buzia1 << 10 << false;
        QTest::newRow("sad 10") << ImageSet::buzia2 << 10 << false;
        QTest::newRow("happy -1") << ImageSet::buzia1 << -1 << false;
        QTest::newRow("sad 11") << ImageSet::buzia2 << 11 << false;
    }

    void emptyAndMissingFramesDrawNothing()
    {
        QFETCH(ImageSet, set);
        QFETCH(int, frame);
        QFETCH(bool, exists);
        const QImage image = faceFrame(set, frame);
        QCOMPARE(!image.isNull(), exists);
        if (exists) {
            QCOMPARE(image.size(), QSize(40, 40));
            for (int r = 0; r < 40; ++r)
                for (int c = 0; c < 40; ++c)
                    QVERIFY2(alphaAt(image, c, r) == 0, qPrintable(where(c, r)));
        }
        // Both kinds must leave the box untouched when drawn. The pattern makes even a uniform
        // wash over the box show up as a change.
        const QImage before = patternedCanvas(41);
        QImage box = before;
        {
            QPainter painter(&box);
            drawFaceFrame(painter, {0, 0}, set, frame);
        }
        QCOMPARE(box, before);
    }

    void paleSadFrameLeavesEarlierRing_data()
    {
        // Every later frame here is 4 or above and has a transparent ring. Drawn over an earlier
        // frame, it replaces the face but lets the old ring remain, so the final picture depends
        // on what was drawn before.
        QTest::addColumn<int>("earlier");
        QTest::addColumn<int>("later");
        QTest::addColumn<QRgb>("ringColour");
        QTest::addColumn<QRgb>("laterFill");
        QTest::addColumn<QRgb>("laterLine");
        QTest::newRow("3 then 4, as the face fades") << 3 << 4 << QRgb(0xE7E7E7) << QRgb(0xFF8484) << QRgb(0x848484);
        QTest::newRow("3 then 8") << 3 << 8 << QRgb(0xE7E7E7) << QRgb(0xFFEFEF) << QRgb(0xEFEFEF);
        QTest::newRow("0 then 5") << 0 << 5 << QRgb(0x7B7B7B) << QRgb(0xFF9C9C) << QRgb(0x9C9C9C);
        QTest::newRow("2 then 7") << 2 << 7 << QRgb(0xCECECE) << QRgb(0xFFD6D6) << QRgb(0xD6D6D6);
    }

    void paleSadFrameLeavesEarlierRing()
    {
        QFETCH(int, earlier);
        QFETCH(int, later);
        QFETCH(QRgb, ringColour);
        QFETCH(QRgb, laterFill);
        QFETCH(QRgb, laterLine);
        // One pixel larger than a frame each way, which leaves a last column and row that drawing
        // must not reach.
        QImage box = patternedCanvas(41);
        const QImage background = box;
        {
            QPainter painter(&box);
            drawFaceFrame(painter, {0, 0}, ImageSet::buzia2, earlier);
            drawFaceFrame(painter, {0, 0}, ImageSet::buzia2, later);
        }
        for (auto [c, r] : sadRing())
            QVERIFY2(rgbAt(box, c, r) == ringColour, qPrintable(where(c, r) + hex(rgbAt(box, c, r))));
        QCOMPARE(hex(rgbAt(box, 21, 15)), hex(laterFill));                 // between the eyes
        QCOMPARE(hex(rgbAt(box, 17, 15)), hex(laterLine));                 // an eye
        QCOMPARE(hex(rgbAt(box, 21, 21)), hex(laterLine));                 // the frown
        QCOMPARE(hex(rgbAt(box, 21, 37)), hex(rgbAt(background, 21, 37))); // below the ring
        QCOMPARE(hex(rgbAt(box, 40, 40)), hex(rgbAt(background, 40, 40))); // the box's last pixel
    }

    void drawFaceFrameIsMaskedWhateverThePainter()
    {
        QImage box(60, 60, QImage::Format_RGB32);
        box.fill(panelColour | 0xFF000000);
        QPainter painter(&box);
        // Deliberately awkward settings: Source mode would write the frame's transparent pixels
        // over the background, and half opacity would weaken the colours. The frame must come out
        // as usual, and the painter must afterwards have the caller's settings again.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setOpacity(0.5);
        drawFaceFrame(painter, {5, 7}, ImageSet::buzia1, 0);
        QCOMPARE(painter.compositionMode(), QPainter::CompositionMode_Source);
        QCOMPARE(painter.opacity(), 0.5);
        painter.end();

        // Positions are frame coordinates plus the offset (5,7). Column 3 in row 17 is the pixel
        // just left of the outline, which begins at column 4 there.
        QCOMPARE(hex(rgbAt(box, 5, 7)), hex(panelColour));          // frame corner: masked
        QCOMPARE(hex(rgbAt(box, 5 + 19, 7 + 19)), hex(0xFFFF00));   // fill
        QCOMPARE(hex(rgbAt(box, 5 + 16, 7 + 2)), hex(0x000000));    // top of the outline
        QCOMPARE(hex(rgbAt(box, 5 + 20, 7 + 27)), hex(0x000000));   // bottom of the smile
        QCOMPARE(hex(rgbAt(box, 5 + 3, 7 + 17)), hex(panelColour)); // left of the outline
        QCOMPARE(hex(rgbAt(box, 4, 26)), hex(panelColour));         // outside the frame
    }

    // ---- program icon ----

    void mainIcon32()
    {
        const QImage icon = mainIcon();
        QCOMPARE(icon.size(), QSize(32, 32));
        QVERIFY(icon.hasAlphaChannel());

        // The card covers columns 2 to 28 and rows 5 to 27. Its corners are rounded by shortening
        // the outermost rows by two pixels at each end and the next ones by one.
        const auto onCard = [](int c, int r) {
            if (r == 5 || r == 27)
                return c >= 4 && c <= 26;
            if (r == 6 || r == 26)
                return c >= 3 && c <= 27;
            return r >= 7 && r <= 25 && c >= 2 && c <= 28;
        };
        const std::set<QRgb> palette{0xFFFFFF, 0x000000, 0x808000, 0x008080, 0xC0C0C0, 0x800000, 0x000080};
        std::set<QRgb> used;
        // Each range starts inside out, so the first drawn pixel sets both ends, and a range that
        // never meets one stays impossible and fails its comparison.
        int left = 32, right = -1, top = 32, bottom = -1;
        int xLeft = 32, xRight = -1, twoLeft = 32, twoRight = -1;
        for (int r = 0; r < 32; ++r)
            for (int c = 0; c < 32; ++c) {
                const int alpha = alphaAt(icon, c, r);
                QVERIFY2(alpha == (onCard(c, r) ? 255 : 0), qPrintable(where(c, r)));
                if (alpha == 0)
                    continue;
                const QRgb p = rgbAt(icon, c, r);
                QVERIFY2(palette.count(p), qPrintable(where(c, r) + hex(p)));
                used.insert(p);
                if (p == 0xFFFFFF)
                    continue;
                left = std::min(left, c), right = std::max(right, c);
                top = std::min(top, r), bottom = std::max(bottom, r);
                // The x and the 2 overlap in rows 15 and 16, so those rows count towards neither
                // character's width, only towards the common bounds.
                if (r >= 17) // below the 2: the x alone
                    xLeft = std::min(xLeft, c), xRight = std::max(xRight, c);
                if (r <= 14) // above the x: the 2 alone
                    twoLeft = std::min(twoLeft, c), twoRight = std::max(twoRight, c);
            }
        // Equality works both ways: no colour outside the palette, and each of the seven used at
        // least once.
        QCOMPARE(used, palette); // black on white, smoothed with every one of the five colours
        QCOMPARE(QRect(QPoint(left, top), QPoint(right, bottom)), QRect(QPoint(10, 9), QPoint(22, 21)));
        QCOMPARE(std::make_pair(xLeft, xRight), std::make_pair(10, 17));
        QCOMPARE(std::make_pair(twoLeft, twoRight), std::make_pair(17, 22));
        // Counts only pure black among the six columns, so up to two of them may be smoothed or
        // white.
        int foot = 0;
        for (int c = 17; c <= 22; ++c)
            foot += rgbAt(icon, c, 16) == 0x000000;
        QVERIFY2(foot >= 4, "the 2's foot runs along row 16");
    }

    void mainIconSizes_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("32") << 32;
        QTest::newRow("64") << 64;
        QTest::newRow("128") << 128;
        QTest::newRow("256") << 256;
        QTest::newRow("48, not a whole multiple") << 48;
        QTest::newRow("16") << 16;
        QTest::newRow("0") << 0;
    }

    void mainIconSizes()
    {
        QFETCH(int, size);
        const QImage icon = mainIcon(size);
        // Zero is a multiple of 32, so it needs its own test. For sizes that are not positive
        // multiples of 32, a null image is the expected answer.
        if (size <= 0 || size % 32 != 0) {
            QVERIFY(icon.isNull());
            return;
        }
        // Each pixel of the small icon must become a k × k block: at size 64, k is 2 and columns 6
        // and 7 both come from column 3. Whole pixel values are compared, so the transparent
        // surround has to scale in the same way.
        const int k = size / 32;
        const QImage small = mainIcon();
        QCOMPARE(icon.size(), QSize(size, size));
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                QVERIFY2(icon.pixel(x, y) == small.pixel(x / k, y / k), qPrintable(where(x, y)));
    }
};

// QTEST_MAIN's application, with the settings and the log that the Windows build needs under Wine.
int main(int argc, char *argv[])
{
    // Has to run before the application object is constructed, because QGuiApplication reads Qt's
    // environment variables while it starts up.
    zarnilo::test::takeQtVariablesPassedThroughWine();
    QGuiApplication application(argc, argv);
    PicturesTest test;
    // The application object stays alive for the whole run, and the value returned here becomes
    // the exit code of the process.
    return zarnilo::test::runTests(test, argc, argv);
}
#include "PicturesTest.moc"
