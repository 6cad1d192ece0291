#ifndef PICTURECONTROLWINDOWS_H
#define PICTURECONTROLWINDOWS_H

#include <QWidget>

namespace Ui {
class PictureControlWindows;
}

// Picture and colour adjustment of the selected units.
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

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::PictureControlWindows *ui;
};

#endif // PICTURECONTROLWINDOWS_H
