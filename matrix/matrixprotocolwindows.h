#ifndef MATRIXPROTOCOLWINDOWS_H
#define MATRIXPROTOCOLWINDOWS_H

#include "matrixjobrecords.h"

#include <QList>
#include <QWidget>

class QButtonGroup;

namespace Ui {
class MatrixProtocolWindows;
}

// The entry form for the operator's own matrix protocols: Add appends a
// definition, Remove takes out the first one of that type and name. The
// templates are kept as typed; the command builders expand them.
class MatrixProtocolWindows : public QWidget
{
    Q_OBJECT
public:
    explicit MatrixProtocolWindows(QWidget *parent = nullptr);
    ~MatrixProtocolWindows() override;

    void addProtocol();
    void deleteProtocol();
    void readSettings();
    void writeSettings() const;

    // In the order of addition and of the stored array; duplicates allowed.
    QList<MATRIXPROTOCOLDATA> protocolList;

signals:
    void addMatrixProtocol(const QString &type, const QString &model);
    void deleteMatrixProtocol(const QString &type, const QString &model);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void makeButtonGroups();
    void showPrompt(const QString &message);

    Ui::MatrixProtocolWindows *ui;
    QButtonGroup *formatGroup = nullptr;     // "ASCII" 0, "HEX" 1
    QButtonGroup *fieldWidthGroup = nullptr; // "0~9" 0, "00~99" 1
    QButtonGroup *modeGroup = nullptr;       // "Normal" 0, "Splicing" 1
};

#endif // MATRIXPROTOCOLWINDOWS_H
