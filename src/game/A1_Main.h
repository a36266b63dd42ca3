#pragma once
#include <QWidget>

// The main window: start frame, card table and button bar.
class A1_Main : public QWidget {
    Q_OBJECT
public:
    explicit A1_Main(QWidget* eltern = nullptr);
};
