// Draws every picture that the console compiles in from staticfile/images, so
// that the committed pictures can be redrawn from source after any change.
//
//   QT_QPA_PLATFORM=offscreen drawimages <outdir>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <cmath>
#include <functional>

namespace {

namespace Colour {
const QColor blue(0x2E, 0x6F, 0xD0);
const QColor light(0x6F, 0xA3, 0xEC);
const QColor dark(0x1C, 0x4A, 0x96);
const QColor pale(0xD8, 0xE7, 0xFB);
const QColor outline(0x14, 0x33, 0x66);
} // namespace Colour

// Round caps and joins soften the ends and corners of the short strokes in the 32-pixel icons.
QPen roundPen(const QColor &colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Clears the pen so the shape has no outline. The painter keeps the brush and the empty pen
// afterwards, so later drawing starts from that state.
void fillPath(QPainter &p, const QPainterPath &path, const QBrush &brush)
{
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawPath(path);
}

// Leaves the pen empty, so a shape drawn just after a dot has no outline unless a pen is set
// again.
void dot(QPainter &p, QPointF centre, qreal radius, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
}

QPainterPath circlePath(QPointF centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// One gradient spans the whole grid, so the tiles read as one picture split
// across the units of a wall.
void tileGrid(QPainter &p, const QRectF &area, int rows, int cols, qreal gap, qreal radius)
{
    QLinearGradient shade(area.topLeft(), area.bottomRight());
    shade.setColorAt(0, Colour::light);
    shade.setColorAt(0.55, Colour::blue);
    shade.setColorAt(1, Colour::dark);
    // Tile size is the area less the gaps, split evenly. For drawJoin, (24 - 2.5) / 2 = 10.75, so
    // the tiles start at 4 and 17.25 and the second ends at 28.
    const qreal w = (area.width() - gap * (cols - 1)) / cols;
    const qreal h = (area.height() - gap * (rows - 1)) / rows;
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            p.drawRoundedRect(QRectF(area.left() + c * (w + gap), area.top() + r * (h + gap), w, h), radius, radius);
}

// A plug on the left and a socket on the right; the prongs vanish into the
// socket when the two meet.
void connector(QPainter &p, qreal plugRight, qreal socketLeft)
{
    // The cable runs along y = 16, the middle of a 32-pixel icon.
    const qreal y = 16;
    p.setPen(roundPen(Colour::dark, 3));
    // Each cable ends or starts 1 pixel inside its body, because the plug spans plugRight - 9 to
    // plugRight and the socket spans socketLeft to socketLeft + 9.
    p.drawLine(QPointF(1.5, y), QPointF(plugRight - 8, y));
    p.drawLine(QPointF(socketLeft + 8, y), QPointF(30.5, y));
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::blue);
    // The prongs are 4 pixels long. The socket is drawn last, so it covers any part of a prong
    // that overlaps it. With plugRight 14 and socketLeft 17, 1 pixel of each prong is hidden.
    p.drawRect(QRectF(plugRight, y - 4.5, 4, 2.2));
    p.drawRect(QRectF(plugRight, y + 2.3, 4, 2.2));
    p.drawRoundedRect(QRectF(plugRight - 9, y - 7, 9, 14), 2.5, 2.5);
    p.setBrush(Colour::dark);
    p.drawRoundedRect(QRectF(socketLeft, y - 7, 9, 14), 2.5, 2.5);
}

void drawConnect(QPainter &p)
{
    connector(p, 14, 17);
}

void drawDisconnect(QPainter &p)
{
    // With plugRight 11 and socketLeft 20, the prongs end at 15, which leaves a 5-pixel gap for
    // the sparks.
    connector(p, 11, 20);
    // Four short strokes, two above and two below the gap, slanting towards it.
    p.setPen(roundPen(Colour::light, 2));
    p.drawLine(QPointF(13, 4), QPointF(14.5, 7));
    p.drawLine(QPointF(19, 4), QPointF(17.5, 7));
    p.drawLine(QPointF(13, 28), QPointF(14.5, 25));
    p.drawLine(QPointF(19, 28), QPointF(17.5, 25));
}

void drawMessage(QPainter &p)
{
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(3, 5, 26, 18), 6, 6);
    QPainterPath tail;
    tail.moveTo(9, 21);
    tail.lineTo(8, 29);
    tail.lineTo(17, 21);
    tail.closeSubpath();
    // The bubble and tail are united into one path, so the fill has no seam where they overlap.
    fillPath(p, bubble.united(tail), Colour::blue);
    for (qreal x : {10.0, 16.0, 22.0})
        dot(p, QPointF(x, 14), 2, Qt::white);
}

void drawJoin(QPainter &p)
{
    tileGrid(p, QRectF(4, 4, 24, 24), 2, 2, 2.5, 2);
}

// Every input can reach every output; three routes are shown as taken.
void drawMatrix(QPainter &p)
{
    // route maps input i to output route[i]: 7 goes to 25, 16 goes to 7, and 25 goes to 16.
    const qreal ys[] = {7, 16, 25};
    const int route[] = {2, 0, 1};
    // All nine crossings are drawn faint first, then the three routes thick on top, then the end
    // dots over the line ends.
    p.setPen(QPen(Colour::light, 1));
    for (qreal from : ys)
        for (qreal to : ys)
            p.drawLine(QPointF(6, from), QPointF(26, to));
    p.setPen(roundPen(Colour::blue, 2.4));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(6, ys[i]), QPointF(26, ys[route[i]]));
    for (qreal y : ys) {
        dot(p, QPointF(5, y), 3, Colour::dark);
        dot(p, QPointF(27, y), 3, Colour::dark);
    }
}

void drawAdmin(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::blue);
    // Pie angles are in sixteenths of a degree, so 0 to 180 * 16 is the upper half. Its rectangle,
    // 24 high from 18.5, puts the flat edge at 30.5 for the shoulders under the head at y 10.
    p.drawPie(QRectF(5, 18.5, 22, 24), 0, 180 * 16);
    dot(p, QPointF(16, 10), 6.5, Colour::blue);
}

void drawLanguage(QPainter &p)
{
    const QPointF centre(16, 16);
    const qreal r = 12.5;
    dot(p, centre, r, Colour::pale);
    // The clip to the disc keeps the meridian and the three parallels inside it. restore removes
    // the clip before the thick rim is drawn over their ends.
    p.save();
    p.setClipPath(circlePath(centre, r));
    p.setPen(QPen(Colour::blue, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 5.5, r);
    p.drawLine(QPointF(16, 3), QPointF(16, 29));
    for (qreal y : {10.0, 16.0, 22.0})
        p.drawLine(QPointF(3, y), QPointF(29, y));
    p.restore();
    p.setPen(QPen(Colour::blue, 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, r, r);
}

void drawInfo(QPainter &p)
{
    dot(p, QPointF(16, 16), 13.5, Colour::blue);
    dot(p, QPointF(16, 9.5), 2.3, Qt::white);
    p.setBrush(Qt::white);
    // No pen is set here; the stem has no outline because dot left the pen empty. 14.1 + 3.8 / 2
    // centres the stem on x = 16.
    p.drawRoundedRect(QRectF(14.1, 13.5, 3.8, 11), 1.5, 1.5);
}

void drawPlay(QPainter &p)
{
    const QPointF corners[] = {{10, 6}, {26, 16}, {10, 26}};
    // The wide round-join pen on a filled triangle rounds its corners and grows it by half the pen
    // width, 1.75.
    p.setPen(roundPen(Colour::blue, 3.5));
    p.setBrush(Colour::blue);
    p.drawPolygon(corners, 3);
}

// A map marker: a disc whose two tangents meet in the point.
void drawAddress(QPainter &p)
{
    const QPointF centre(16, 12);
    const qreal r = 9.5;
    const QPointF tip(16, 30);
    // With d = 18 and r = 9.5, cos a = r / d ≈ 0.528, so a ≈ 58°. dx ≈ 8.07 and dy = r² / d ≈ 5.01
    // put the tangent points at about (7.93, 17.01) and (24.07, 17.01). std::acos needs r ≤ d.
    const qreal d = tip.y() - centre.y();
    const qreal a = std::acos(r / d);
    const qreal dx = r * std::sin(a);
    const qreal dy = r * std::cos(a);
    QPainterPath point;
    point.moveTo(centre.x() - dx, centre.y() + dy);
    point.lineTo(centre.x() + dx, centre.y() + dy);
    point.lineTo(tip);
    point.closeSubpath();
    // The triangle's base lies inside the disc, so the union has no notch. The inner circle of
    // radius 3.8 is then cut out as a hole.
    const QPainterPath marker = circlePath(centre, r).united(point).subtracted(circlePath(centre, 3.8));
    fillPath(p, marker, Colour::blue);
}

void drawSkin(QPainter &p)
{
    QPainterPath board;
    board.addEllipse(QRectF(2.5, 4.5, 27, 23));
    // Two cuts: a thumb hole inside the board, and a bite at (29, 22) that overlaps the right rim,
    // which ends at 29.5.
    board = board.subtracted(circlePath(QPointF(20, 20.5), 3.2));
    board = board.subtracted(circlePath(QPointF(29, 22), 4));
    fillPath(p, board, Colour::blue);
    const struct { QPointF at; QColor colour; } paints[] = {
        {{9, 12.5}, QColor(0xF0, 0x5A, 0x4A)},
        {{15.5, 9.5}, QColor(0xFF, 0xD2, 0x4A)},
        {{22, 11}, QColor(0x5C, 0xCB, 0x6E)},
        {{9, 20}, QColor(0xA8, 0xCB, 0xF7)},
    };
    for (const auto &paint : paints)
        dot(p, paint.at, 2.6, paint.colour);
}

void drawTimer(QPainter &p)
{
    const QPointF centre(16, 16);
    dot(p, centre, 13, Colour::pale);
    p.setPen(QPen(Colour::blue, 2.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 12.5, 12.5);
    p.setPen(roundPen(Colour::blue, 2));
    // Hours 0, 3, 6 and 9 give angles 0, π/2, π and 3π/2. The direction (sin a, -cos a) puts hour
    // 0 at the top in y-down coordinates. Each tick runs from radius 8.5 to 10.
    for (int hour = 0; hour < 12; hour += 3) {
        const qreal a = hour * M_PI / 6;
        p.drawLine(centre + QPointF(std::sin(a), -std::cos(a)) * 8.5, centre + QPointF(std::sin(a), -std::cos(a)) * 10);
    }
    p.setPen(roundPen(Colour::dark, 2.6));
    p.drawLine(centre, QPointF(16, 8));
    p.drawLine(centre, QPointF(21.5, 19));
    dot(p, centre, 2, Colour::dark);
}

void drawFont(QPainter &p)
{
    const QPointF strokes[] = {{5, 28}, {16, 6.5}, {27, 28}};
    // The miter join keeps the apex sharp while the round caps soften the two feet. The crossbar
    // uses flat caps, so it stops at its end points.
    p.setPen(QPen(Colour::blue, 4.2, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(strokes, 3);
    p.setPen(QPen(Colour::blue, 3.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(9.5, 20), QPointF(22.5, 20));
}

void drawControl(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::blue);
    p.drawRoundedRect(QRectF(9.5, 2, 13, 28), 4, 4);
    dot(p, QPointF(16, 7.5), 2.6, QColor(0xF0, 0x5A, 0x4A));
    // Two columns by three rows give six buttons under the red one.
    for (qreal y : {14.0, 19.0, 24.0})
        for (qreal x : {13.2, 18.8})
            dot(p, QPointF(x, y), 1.7, Qt::white);
}

// Rotated so that the tip sits at the bottom left, where the cursor's hot spot is.
void drawStraw(QPainter &p)
{
    // The local origin, the tube's tip, lands at (3.5, 20.5). After rotate(-45) the local x axis
    // points up and right, so the whole 23-unit length spans about 16.3 pixels each way and ends
    // near (19.8, 4.2), inside the 24-pixel image.
    p.translate(3.5, 20.5);
    p.rotate(-45);
    const QPen edge(Colour::outline, 1.1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    const QPointF tube[] = {{0, 0}, {3.5, -1.9}, {13, -1.9}, {13, 1.9}, {3.5, 1.9}};
    p.setPen(edge);
    p.setBrush(Qt::white);
    p.drawPolygon(tube, 5);
    // The fill runs from 0.6 to 7 and is narrower than the tube (1.3 against 1.9), so the outline
    // stays visible around it.
    const QPointF drop[] = {{0.6, 0}, {3.5, -1.3}, {7, -1.3}, {7, 1.3}, {3.5, 1.3}};
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::blue);
    p.drawPolygon(drop, 5);
    p.setPen(edge);
    p.setBrush(Colour::dark);
    p.drawRect(QRectF(13, -3.8, 2.6, 7.6));
    p.setBrush(Colour::blue);
    p.drawRoundedRect(QRectF(15.6, -3.2, 7.4, 6.4), 3, 3);
}

// Body and shackle; the shackle's right leg stops at freeLegEnd, which lifts it
// clear of the body for the open lock.
void padlock(QPainter &p, const QRectF &body, QPointF arcCentre, qreal radius, qreal freeLegEnd)
{
    QPainterPath shackle;
    // The left leg starts 0.5 inside the body top, so no gap shows. The arc runs from 180° with a
    // -180° sweep, which goes left, over the top, then right.
    shackle.moveTo(arcCentre.x() - radius, body.top() + 0.5);
    shackle.lineTo(arcCentre.x() - radius, arcCentre.y());
    shackle.arcTo(QRectF(arcCentre.x() - radius, arcCentre.y() - radius, 2 * radius, 2 * radius), 180, -180);
    shackle.lineTo(arcCentre.x() + radius, freeLegEnd);
    p.setPen(QPen(Colour::dark, 2, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shackle);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::blue);
    p.drawRoundedRect(body, 1.5, 1.5);
    // The keyhole is a round head just above the body centre, with a slot running down from it.
    const QPointF hole(body.center().x(), body.center().y() - 0.8);
    dot(p, hole, 1.4, Qt::white);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(hole.x() - 0.6, hole.y(), 1.2, 2.6));
}

void drawLock(QPainter &p)
{
    // freeLegEnd 7.5 equals the body top, so the right leg reaches the body and the lock is
    // closed.
    padlock(p, QRectF(2, 7.5, 12, 8), QPointF(8, 5), 3.5, 7.5);
}

void drawUnlock(QPainter &p)
{
    // The arc centre moves right, to 12.5, so the right leg at 15.5 lies beyond the body's right
    // edge at 12. It also stops at 6.5, above the body. This is why unlock.png is 17 pixels wide.
    padlock(p, QRectF(1, 7.5, 11, 8), QPointF(12.5, 4.5), 3, 6.5);
}

void drawRgb(QPainter &p)
{
    // Three 40-pixel squares fill the 120 by 40 image exactly.
    const QColor primaries[] = {Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < 3; ++i)
        p.fillRect(QRect(i * 40, 0, 40, 40), primaries[i]);
}

struct Bevel {
    QColor faceTop, faceBottom, lit, shaded;
};

// Light edges on all four sides, brighter towards the top left, around a
// face with a soft vertical gradient.
void bevelTile(QPainter &p, const Bevel &look)
{
    // The size comes from the image, so one function serves any tile size. b is the bevel width in
    // pixels.
    const qreal w = p.device()->width(), h = p.device()->height(), b = 7;
    // Antialiasing is off, so the bevel polygons and the face meet on whole pixels without blended
    // seams.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    // upper is the L of the top and left strips, lower is the L of the right and bottom strips.
    // They meet on the diagonals at the top-right and bottom-left corners.
    const QPointF upper[] = {{0, 0}, {w, 0}, {w - b, b}, {b, b}, {b, h - b}, {0, h}};
    const QPointF lower[] = {{w, 0}, {w, h}, {0, h}, {b, h - b}, {w - b, h - b}, {w - b, b}};
    p.setBrush(look.lit);
    p.drawPolygon(upper, 6);
    p.setBrush(look.shaded);
    p.drawPolygon(lower, 6);
    QLinearGradient face(0, b, 0, h - b);
    face.setColorAt(0, look.faceTop);
    face.setColorAt(1, look.faceBottom);
    p.fillRect(QRectF(b, b, w - 2 * b, h - 2 * b), face);
}

void sign(QPainter &p, const QColor &colour, bool plus)
{
    // Hard pixel edges. The 12 by 4 bar and the 4 by 12 bar both centre on (10, 10) in the
    // 20-pixel image.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(4, 8, 12, 4), colour);
    if (plus)
        p.fillRect(QRect(8, 4, 4, 12), colour);
}

void drawSlider(QPainter &p)
{
    // The highlight's centre, (5, 5), sits up and to the left of the knob's centre, (7, 7), so the
    // shine falls on that side.
    QRadialGradient shine(QPointF(5, 5), 8);
    shine.setColorAt(0, Qt::white);
    shine.setColorAt(1, Colour::blue);
    p.setPen(QPen(Colour::dark, 1));
    p.setBrush(shine);
    p.drawEllipse(QPointF(7, 7), 6.2, 6.2);
}

void drawDownArrow(QPainter &p)
{
    const QPointF corners[] = {{1, 1.5}, {11, 1.5}, {6, 7}};
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::dark);
    p.drawPolygon(corners, 3);
}

void drawTitleMark(QPainter &p)
{
    // The same grid in 16 pixels: (14 - 2) / 2 gives 6-pixel tiles.
    tileGrid(p, QRectF(1, 1, 14, 14), 2, 2, 2, 1);
}

void drawLogo(QPainter &p)
{
    QLinearGradient backdrop(0, 0, 0, 120);
    backdrop.setColorAt(0, Qt::white);
    backdrop.setColorAt(1, QColor(0xEE, 0xF4, 0xFD));
    p.fillRect(QRect(0, 0, 200, 120), backdrop);
    const QRectF wall(46, 10, 108, 66);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::outline);
    // A frame 4 pixels larger on each side sits behind the 3 by 3 grid. Its tiles are (108 - 6) /
    // 3 = 34 wide and (66 - 6) / 3 = 20 high.
    p.drawRoundedRect(wall.adjusted(-4, -4, 4, 4), 4, 4);
    tileGrid(p, wall, 3, 3, 3, 1.5);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(24);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Colour::dark);
    // The name is centred in the band between 84 and 116, below the wall.
    p.drawText(QRectF(0, 84, 200, 32), Qt::AlignCenter, QStringLiteral("Tilemind"));
}

// The file name also picks the format: render treats names ending in ".jpg" as JPEG and writes all
// others as PNG.
struct Picture {
    const char *file;
    QSize size;
    std::function<void(QPainter &)> draw;
};

// Each size is the image size in pixels, and every draw function uses coordinates for that size.
// The 32-pixel icons, for example, centre on 16.
const Picture pictures[] = {
    {"ico_connect.png", {32, 32}, drawConnect},
    {"ico_disconnect.png", {32, 32}, drawDisconnect},
    {"ico_message.png", {32, 32}, drawMessage},
    {"ico_join.png", {32, 32}, drawJoin},
    {"ico_matrix.png", {32, 32}, drawMatrix},
    {"ico_admin.png", {32, 32}, drawAdmin},
    {"ico_language.png", {32, 32}, drawLanguage},
    {"ico_info.png", {32, 32}, drawInfo},
    {"ico_play.png", {32, 32}, drawPlay},
    {"ico_address.png", {32, 32}, drawAddress},
    {"ico_skin.png", {32, 32}, drawSkin},
    {"ico_timer.png", {32, 32}, drawTimer},
    {"ico_font.png", {32, 32}, drawFont},
    {"ico_control.png", {32, 32}, drawControl},
    {"logo.jpg", {200, 120}, drawLogo},
    {"rgb.png", {120, 40}, drawRgb},
    {"straw.png", {24, 24}, drawStraw},
    {"lock.png", {16, 16}, drawLock},
    {"unlock.png", {17, 16}, drawUnlock},
    {"bg_enable.png", {260, 195},
     [](QPainter &p) { bevelTile(p, {QColor(0x4A, 0x8C, 0xE6), Colour::blue, QColor(0xC4, 0xDA, 0xF8), QColor(0x93, 0xB8, 0xEE)}); }},
    {"bg_disable.png", {260, 195},
     [](QPainter &p) { bevelTile(p, {QColor(0xA6, 0xA6, 0xA6), QColor(0x8A, 0x8A, 0x8A), QColor(0xE4, 0xE4, 0xE4), QColor(0xC2, 0xC2, 0xC2)}); }},
    {"minus-blue.png", {20, 20}, [](QPainter &p) { sign(p, Colour::blue, false); }},
    {"minus-blue1.png", {20, 20}, [](QPainter &p) { sign(p, Colour::light, false); }},
    {"plus-blue.png", {20, 20}, [](QPainter &p) { sign(p, Colour::blue, true); }},
    {"plus-blue1.png", {20, 20}, [](QPainter &p) { sign(p, Colour::light, true); }},
    {"sliderImage.png", {14, 14}, drawSlider},
    {"downarrow.png", {12, 8}, drawDownArrow},
    {"title_16.png", {16, 16}, drawTitleMark},
};

bool render(const Picture &picture, const QDir &dir)
{
    const QString name = QString::fromLatin1(picture.file);
    // JPEG keeps no alpha channel, so the logo is drawn opaque.
    const bool jpeg = name.endsWith(QLatin1String(".jpg"));
    // Non-JPEG pictures start fully transparent, so only what the draw function paints shows.
    QImage image(picture.size, jpeg ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(jpeg ? Qt::white : Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        picture.draw(p);
    }
    const QString path = dir.filePath(name);
    // JPEG is written at quality 90, PNG without loss.
    return jpeg ? image.save(path, "JPG", 90) : image.save(path, "PNG");
}

} // namespace

int main(int argc, char *argv[])
{
    // A gui application is needed for fonts and image painting. The offscreen platform lets the
    // tool run without a display.
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    // Exit code 2 means wrong usage; 1 means a directory or file could not be written.
    if (argc != 2) {
        err << "usage: drawimages <outdir>\n";
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // mkpath(".") creates the directory and any missing parents, and also succeeds if it already
    // exists.
    if (!dir.mkpath(QStringLiteral("."))) {
        err << "cannot create " << dir.path() << "\n";
        return 1;
    }
    int failed = 0;
    // The loop carries on after a failure, so every picture that cannot be written is reported
    // before exiting with 1.
    for (const Picture &picture : pictures) {
        if (!render(picture, dir)) {
            err << "cannot write " << dir.filePath(QString::fromLatin1(picture.file)) << "\n";
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
