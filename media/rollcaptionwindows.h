#ifndef ROLLCAPTIONWINDOWS_H
#define ROLLCAPTIONWINDOWS_H

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QVector>
#include <QWidget>

namespace Ui {
class RollCaptionWindows;
}

// One caption over the desktop: frameless and above all windows, scrolling
// its text on a timer of its own, moved by dragging its inside and resized by
// its edges and corners. It deletes itself when closed.
class RollCaptionWindows : public QWidget
{
    Q_OBJECT
public:
    explicit RollCaptionWindows(QWidget *parent = nullptr);
    ~RollCaptionWindows() override;

    // Set before the caption is shown.
    void setCaptionFont(const QFont &font);
    void setCaptionColor(const QColor &color);
    void setInterval(int msec);
    void setCaptionText(const QString &text);
    void setVertical();
    void setTransparent();
    void setBackgroundColor(const QColor &color);

    // The scroll position: x of the text's left edge, or y of its top edge
    // when vertical.
    int scrollOffset() const { return offset; }
    // The running scroll timer, 0 when none runs.
    int scrollTimerId() const { return timerId; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void initForm();
    void initConnections();
    void updateResizeRegions();
    void resizeByDrag();

    Ui::RollCaptionWindows *ui;
    QString captionText;
    int offset = 0;
    int timerId = 0;
    int interval = 0;
    bool vertical = false;
    bool transparent = false;
    QVector<QRect> resizeRegions;
    int minWidth = 100;
    int minHeight = 100;
    QPoint pressGlobalPos;
    QPoint currentGlobalPos;
    QRect pressGeometry;
    bool pressed = false;
    int region = 0;
    bool moving = false;
    QPoint pressLocalPos;
    QColor textColor = Qt::black;
    int lineSpacing = 0;
    // Measured at every paint; nothing is measured before the first one.
    int textWidth = 0;
    int textHeight = 0;
};

#endif // ROLLCAPTIONWINDOWS_H
