#pragma once
#include "Routinen.h"

#include <exception>

// One step of a procedure that goes on with its next step after a run-time error ("skip the step
// and go on"). The end of the program is no error to step over: it travels on to the caller.
// False when the step failed.
template <typename Rumpf>
bool Geschuetzt(Rumpf&& rumpf)
{
    try {
        rumpf();
        return true;
    } catch (const ProgrammEnde&) {
        throw;
    } catch (const std::exception&) {
        return false;
    }
}
