#ifndef MATRIXCONFIGURATIONWINDOWS_H
#define MATRIXCONFIGURATIONWINDOWS_H

#include "matrixjobrecords.h"
#include "outputmap.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QTableWidgetItem;
class MatrixProtocolWindows;

namespace Ui {
class MatrixConfigurationWindows;
}

// Matrix switcher set-up: the protocol of each matrix type, device addresses,
// timing and order of linked commands, input counts, and the matrix output
// that feeds each wall unit. The main window never reads these widgets; it
// asks for snapshots through the job records below.
class MatrixConfigurationWindows : public QWidget
{
    Q_OBJECT
public:
    explicit MatrixConfigurationWindows(QWidget *parent = nullptr);
    ~MatrixConfigurationWindows() override;

    // The output-to-unit table follows the wall's rows and columns (at most 15 each).
    void setOutputTableSize(int rows, int columns);
    // Rebuilds matrixOutputList: one output per unit address, 0 for none.
    void collectMatrixOutputs(const QStringList &addresses);

    // One matrix job (input from 1, or 0 for a scene job), with an operator's
    // protocol of the same type and name taking precedence over a built-in one.
    MATRIXCONFIGDATA matrixConfigData(const QString &type, const QString &model, int input) const;
    // One pass of a matrix tour.
    MATRIXBROWSEDATA matrixBrowseData(const QString &type, const QString &model) const;
    // The protocol shown for a matrix type ("VIDEO", "VGA", "DVI", "HDMI", "SDI"); empty for others.
    QString modelName(const QString &signalType) const;
    // Input counts of the video, DVI, VGA and HDMI matrices, 0 for a field that is no number.
    QList<int> inputNumbers() const;

signals:
    void matrixSelectChange(const QString &type, const QString &model);
    void matrixInputSizeChange(const QString &type, int size);

public slots:
    void updateMNum(QTableWidgetItem *item);
    void selectChange(const QString &text);
    void InputSizeChange(const QString &text);
    void setOneToOne();
    void sendInstructionOperation();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    template <class Widget> struct Typed
    {
        QString type;
        Widget *widget;
    };
    QList<Typed<QComboBox>> protocolBoxes() const;
    QList<Typed<QLineEdit>> inputCountFields() const; // video, DVI, VGA, HDMI
    QComboBox *operatorProtocolBox(const QString &type) const;

    void setUpProtocolBoxes();
    void setUpValidators();
    void connectControls();
    void fillOutputTable(int rows, int columns);
    void reserveRoomForOutputs();
    void addOperatorProtocolNames();
    void appendOperatorProtocol(const QString &type, const QString &model);
    void removeOperatorProtocol(const QString &type, const QString &model);
    void readSettings();
    void writeSettings();

    Ui::MatrixConfigurationWindows *ui;
    MatrixProtocolWindows *protocolWindow = nullptr;
    OutputMap outputMap;
};

#endif // MATRIXCONFIGURATIONWINDOWS_H
