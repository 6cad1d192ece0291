/*
 * Draws one caption string on a frameless top-level window and scrolls it. A timer started on show
 * moves the offset through nextScrollOffset and repaints, and each paint measures the text size
 * that the next scroll step uses. A press outside the edge regions drags the whole window, and a
 * press inside one resizes it; the regions are recomputed on show and on release. Hovering the
 * inner widget shows the close button, with a style sheet that keeps its glyph visible on the
 * caption's background.
 */
#include "rollcaptionwindows.h"

#include "captionregions.h"
#include "captiontext.h"
#include "contrastcolour.h"
#include "ui_rollcaptionwindows.h"

#include <QDebug>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Where a caption that does not scroll stands, from the left (or top) edge.
constexpr int stillOffset = 30;
// The line sits this far below the window's vertical centre.
constexpr int lineDrop = 12;
// A vertical column counts as tall as its lines plus these spare lines.
constexpr int spareLines = 4;

// Used when the background is translucent: a faint dark wash on the inner widget shows the hover,
// and the close glyph turns black.
const char transparentHoverSheet[] =
    "QWidget#font_widget{background-color:rgba(0,0,0,32);}QPushButton#font_close_pbtn{color:black;}";

// The skins draw the close glyph white, which vanishes on a light caption:
// an opaque caption gives it black or white to stand out on its background.
QString opaqueHoverSheet(const QColor &background)
{
    // name() gives the colour as #rrggbb, the form the sheet accepts.
    return QStringLiteral("QPushButton#font_close_pbtn{color:%1;}").arg(blackOrWhiteOn(background).name());
}
} // namespace

RollCaptionWindows::RollCaptionWindows(QWidget *parent) : QWidget(parent), ui(new Ui::RollCaptionWindows)
{
    ui->setupUi(this);
    initForm();
    initConnections();
}

RollCaptionWindows::~RollCaptionWindows()
{
    delete ui;
}

void RollCaptionWindows::initForm()
{
    timerId = 0;
    vertical = false;
    pressed = false;
    minWidth = minHeight = 100;
    // At construction width() is the form's size from setupUi, so a horizontal caption's text
    // starts at the right edge.
    offset = width();

    // The filter on the inner widget shows and hides the close button on enter and leave.
    ui->font_widget->installEventFilter(this);
    ui->font_close_pbtn->hide();
    transparent = false;
    textColor = Qt::black;

    // Closing a caption does not quit the application, even when it is the last window left.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DeleteOnClose);
    // Cursor moves must arrive without a button held, to show the resize cursors.
    setMouseTracking(true);
    // Children get tracking too, so that cursor moves over them without a button held also reach
    // the handlers.
    for (QWidget *child : findChildren<QWidget *>())
        child->setMouseTracking(true);
}

void RollCaptionWindows::initConnections()
{
    connect(ui->font_close_pbtn, &QPushButton::clicked, this, &QWidget::close);
}

void RollCaptionWindows::setCaptionFont(const QFont &font)
{
    setFont(font);
    // lineSpacing feeds the vertical text height measured at paint, and it stays 0 until a font is
    // set here.
    lineSpacing = QFontMetrics(font).lineSpacing();
    qDebug() << "caption line spacing" << lineSpacing;
}

void RollCaptionWindows::setCaptionColor(const QColor &color)
{
    textColor = color;
}

void RollCaptionWindows::setInterval(int msec)
{
    interval = msec;
}

void RollCaptionWindows::setCaptionText(const QString &text)
{
    captionText = text;
    // The repaint measures the new text, and the next scroll step uses those sizes.
    update();
    updateGeometry();
}

// The first pass starts at the height before the turn; later passes at the
// new height.
void RollCaptionWindows::setVertical()
{
    vertical = true;
    offset = height();
    resize(100, 360);
}

void RollCaptionWindows::setTransparent()
{
    transparent = true;
    setAttribute(Qt::WA_TranslucentBackground);
}

void RollCaptionWindows::setBackgroundColor(const QColor &color)
{
    // The window brush fills the background, and the opaque hover sheet picks the close glyph's
    // colour to contrast with it.
    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QBrush(color, Qt::SolidPattern));
    setPalette(pal);
}

bool RollCaptionWindows::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->font_widget) {
        if (event->type() == QEvent::Enter) {
            ui->font_close_pbtn->show();
            setStyleSheet(transparent ? QString::fromLatin1(transparentHoverSheet)
                                      : opaqueHoverSheet(palette().color(QPalette::Window)));
            // Returning true consumes enter and leave, so the inner widget sees neither.
            return true;
        }
        if (event->type() == QEvent::Leave) {
            ui->font_close_pbtn->hide();
            // An empty sheet drops the hover rule, and the close glyph returns to the skin's own
            // look.
            setStyleSheet(QString());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RollCaptionWindows::timerEvent(QTimerEvent *event)
{
    // Events with another id, and any that arrive after hide has zeroed timerId, go to the base
    // class.
    if (event->timerId() != timerId || timerId == 0) {
        QWidget::timerEvent(event);
        return;
    }
    // The step uses the text size from the last paint, which is 0 until the first paint, and the
    // current window size.
    if (vertical)
        offset = nextScrollOffset(offset, textHeight, height());
    else
        offset = nextScrollOffset(offset, textWidth, width());
    update();
}

void RollCaptionWindows::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        pressed = true;
        // Pointer and geometry are kept from the press, so each resize is computed from the press
        // and does not accumulate.
        pressGlobalPos = event->globalPos();
        pressGeometry = geometry();
        pressLocalPos = event->pos();
        // region is what the last move without a button found; a press outside every edge region
        // moves the window instead of resizing it.
        if (region == NoRegion)
            moving = true;
    }
    QWidget::mousePressEvent(event);
}

void RollCaptionWindows::mouseReleaseEvent(QMouseEvent *event)
{
    pressed = false;
    moving = false;
    // The regions are rebuilt for whatever size a drag left.
    updateResizeRegions();
    QWidget::mouseReleaseEvent(event);
}

void RollCaptionWindows::mouseMoveEvent(QMouseEvent *event)
{
    if (!pressed) {
        region = resizeRegionAt(resizeRegions, event->pos());
        setCursor(resizeRegionCursor(region));
    } else if (moving) {
        // The top-left follows the cursor, which keeps the pressed point under it.
        move(event->globalPos() - pressLocalPos);
    } else if (region != NoRegion) {
        currentGlobalPos = event->globalPos();
        resizeByDrag();
    }
    QWidget::mouseMoveEvent(event);
}

void RollCaptionWindows::resizeByDrag()
{
    // The drag distance since the press is applied to the geometry at the press, together with the
    // minimum size.
    setGeometry(resizedGeometry(pressGeometry, region, currentGlobalPos - pressGlobalPos, pos(),
                                QSize(minWidth, minHeight)));
}

void RollCaptionWindows::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(textColor);
    const QFontMetrics metrics(font());
    textWidth = metrics.horizontalAdvance(captionText);
    // For example, with lineSpacing 20 and two lines of text (one newline), textHeight is 20 * (1
    // + 4) = 100.
    textHeight = lineSpacing * (captionText.count(QLatin1Char('\n')) + spareLines);
    // An empty text draws nothing, but the measurements above are still updated for the timer.
    if (textWidth <= 0)
        return;
    if (vertical)
        painter.drawText(QRect(width() / 2, offset, width(), textHeight), Qt::AlignTop, captionText);
    else
        painter.drawText(QRect(offset, lineDrop, textWidth, height()), Qt::AlignLeft | Qt::AlignVCenter,
                         captionText);
}

void RollCaptionWindows::showEvent(QShowEvent *event)
{
    // A window shown again without being hidden keeps its one timer.
    if (interval != 0) {
        if (timerId == 0)
            timerId = startTimer(interval);
    } else {
        // With no interval nothing scrolls, and the caption stands at a fixed place.
        offset = stillOffset;
    }
    updateResizeRegions();
    QWidget::showEvent(event);
}

void RollCaptionWindows::hideEvent(QHideEvent *event)
{
    // Hiding stops the scroll. A later show starts a new timer, and the offset reached so far is
    // kept.
    if (timerId != 0)
        killTimer(timerId);
    timerId = 0;
    QWidget::hideEvent(event);
}

void RollCaptionWindows::updateResizeRegions()
{
    // These are the edge and corner rectangles for the current size; cursor moves are tested
    // against them.
    resizeRegions = resizeRegionRects(size());
}
