#pragma once
#include <QString>
#include <stdexcept>

// A run-time error of the program. A procedure that "handles its own errors" catches it;
// otherwise it travels to the nearest caller that does.
class LaufzeitFehler : public std::runtime_error {
public:
    explicit LaufzeitFehler(const QString& text) : std::runtime_error(text.toStdString()) {}
};
