#ifndef PICTURECONTROLWINDOWS_H
#define PICTURECONTROLWINDOWS_H

#include <QHash>
#include <QObjectList>
#include <QWidget>

namespace Ui {
class PictureControlWindows;
}

// Picture and colour adjustment of the selected units. Every setting is a
// pair of step buttons; the console keeps no value of them. Only the colour
// page's three spin boxes are kept, in "PictureSetting".
class PictureControlWindows : public QWidget
{
    Q_OBJECT
public:
    explicit PictureControlWindows(QWidget *parent = nullptr);
    ~PictureControlWindows() override;

    // Shows the addressed units as "column,row ~ column,row"; each address is
    // the column digit followed by the row digit.
    void setAddressRange(const QString &first, const QString &last);
    // Reset is only offered while the links are open.
    void setResetEnabled(bool enabled);

public slots:
    // Widens the window for the colour grid, or narrows it again.
    void pageTurning();
    // The frames of the clicked adjustment button, to the selected units.
    void sendInstructionOperation();
    // The R, G and B frames of the clicked colour swatch.
    void colorInstructionOperation();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void initForm();
    void initConnections();
    void connectAdjustGroups();
    void connectGroupButtons(const QObjectList &children);
    void buildColorGrid();
    void readSettings();
    void writeSettings();
    QString extendText() const;

    bool expanded = false;
    int baseWidth = 0;
    Ui::PictureControlWindows *ui;
    QHash<QString, int> colorValues;
};

#endif // PICTURECONTROLWINDOWS_H
