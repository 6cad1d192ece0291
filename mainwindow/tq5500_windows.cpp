#include "tq5500_windows.h"

#include "globalobject.h"

TQ5500_Windows::TQ5500_Windows(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(tr(programTitle));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setProperty("CanMove", true);
    resize(1024, 700);
}

void TQ5500_Windows::openSerial()
{
}
