#pragma once

#include <concepts>

#include "Clock.h"
#include "Controls.h"
#include "DrawingSurface.h"
#include "Messages.h"
#include "Settings.h"
#include "WindowSurface.h"

// The window runtime whole, every role in one object as the Qt window gives them. Every call
// runs on the window's event thread. Each part of the program takes only the roles it uses.
class FormSurface : public DrawingSurface,
                    public WindowSurface,
                    public Controls,
                    public Messages,
                    public Settings,
                    public Clock {};

// The roles the window itself uses, which is all of them, taken from one object that gives
// them all: the Qt window, or a test's set of fakes.
struct FormRoles {
    template <class Todos>
        requires std::derived_from<Todos, DrawingSurface> && std::derived_from<Todos, WindowSurface> &&
                 std::derived_from<Todos, Controls> && std::derived_from<Todos, Messages> &&
                 std::derived_from<Todos, Settings> && std::derived_from<Todos, Clock>
    FormRoles(Todos& todos)
        : drawing(todos), window(todos), controls(todos), messages(todos), settings(todos), clock(todos)
    {
    }

    DrawingSurface& drawing;
    WindowSurface& window;
    Controls& controls;
    Messages& messages;
    Settings& settings;
    Clock& clock;
};
