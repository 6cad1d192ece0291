#ifndef MATRIXCONFIGURATIONWINDOWS_H
#define MATRIXCONFIGURATIONWINDOWS_H

#include <QStringList>
#include <QWidget>

namespace Ui {
class MatrixConfigurationWindows;
}

// Matrix switcher set-up: protocols, addresses, inputs and the mapping of
// matrix outputs to wall units.
class MatrixConfigurationWindows : public QWidget
{
    Q_OBJECT
public:
    explicit MatrixConfigurationWindows(QWidget *parent = nullptr);
    ~MatrixConfigurationWindows() override;

    // The output-to-unit table follows the wall's rows and columns.
    void setOutputTableSize(int rows, int columns);
    // The protocol chosen for a signal type ("VIDEO", "VGA", ...); empty when none.
    QString modelName(const QString &signalType) const;
    // Rebuilds the matrix outputs of the selected units.
    void collectMatrixOutputs(const QStringList &addresses);

signals:
    void matrixSelectChange(const QString &name, const QString &text);
    void matrixInputSizeChange(const QString &name, int size);

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::MatrixConfigurationWindows *ui;
    int outputRows = 0;
    int outputColumns = 0;
};

#endif // MATRIXCONFIGURATIONWINDOWS_H
