#ifndef TQ5500_WINDOWS_H
#define TQ5500_WINDOWS_H

#include <QWidget>

// The main window: the wall as a table of units and the commands sent to it.
class TQ5500_Windows : public QWidget
{
    Q_OBJECT
public:
    explicit TQ5500_Windows(QWidget *parent = nullptr);

    bool autoOpen = false;

public slots:
    void openSerial();
};

#endif // TQ5500_WINDOWS_H
