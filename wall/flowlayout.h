#ifndef FLOWLAYOUT_H
#define FLOWLAYOUT_H

#include <QLayout>
#include <QList>
#include <QStyle>

// Places its items left to right and starts a new row when the next item
// would cross the right edge, as words fill the lines of a paragraph. It
// tells its height for a given width, so a scroll area's contents can grow
// downward as items are added.
class FlowLayout : public QLayout
{
public:
    // A negative gap lets the style decide.
    FlowLayout(QWidget *parent, int margin = -1, int hGap = -1, int vGap = -1);
    explicit FlowLayout(int margin = -1, int hGap = -1, int vGap = -1);
    ~FlowLayout() override;

    void addItem(QLayoutItem *item) override;
    Qt::Orientations expandingDirections() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

    // Removes and deletes every layout item; the widgets they held live on.
    void clearItems();

private:
    int arrange(const QRect &rect, bool placing) const;
    int effectiveHGap() const;
    int effectiveVGap() const;
    int styleSpacing(QStyle::PixelMetric metric) const;

    QList<QLayoutItem *> items;
    int hGap;
    int vGap;
};

#endif // FLOWLAYOUT_H
