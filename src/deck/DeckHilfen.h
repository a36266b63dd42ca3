#pragma once
#include <QString>
#include <exception>

// Small helpers shared by the two deck windows.
namespace Deck {

// A step of a load handler: a run-time error skips the step and the load goes on.
template <typename Schrittrumpf>
void Ladeschritt(Schrittrumpf&& rumpf)
{
    try {
        rumpf();
    } catch (const std::exception&) {
    }
}

}
