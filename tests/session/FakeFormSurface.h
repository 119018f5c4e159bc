#pragma once

#include "FakeDrawingSurface.h"
#include "FakeWindowRoles.h"
#include "RegistroDeChamadas.h"

// A fake of every role at once, all writing into one transcript, for the parts that take
// several roles (the window, the stepping): the test reads the screen's calls in their order
// and sets the screen, the controls' states and the settings.
struct FakeFormSurface : RegistroDeChamadas,
                         FakeDrawingSurface,
                         FakeWindowSurface,
                         FakeControls,
                         FakeMessages,
                         FakeSettings,
                         FakeClock {
    // The transcript, the first base, is built before the fakes that write into it.
    FakeFormSurface()
        : FakeDrawingSurface(Registro(this)), FakeWindowSurface(Registro(this)), FakeControls(Registro(this)),
          FakeMessages(Registro(this)), FakeSettings(Registro(this)), FakeClock(Registro(this))
    {
    }
    FakeFormSurface(const FakeFormSurface&) = delete;
    FakeFormSurface& operator=(const FakeFormSurface&) = delete;

private:
    static RegistroDeChamadas& Registro(FakeFormSurface* todos) { return *todos; }
};
