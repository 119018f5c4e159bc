#pragma once

#include "FakeWindowRoles.h"
#include "RegistroDeChamadas.h"
#include "SceneRecorder.h"

// Every role at once as FakeFormSurface gives them, but with the drawing written down as a
// scene: a test reads what the window shows by what each part stands for.
struct FakeFormScene : RegistroDeChamadas,
                       SceneRecorder,
                       FakeWindowSurface,
                       FakeControls,
                       FakeMessages,
                       FakeSettings,
                       FakeClock {
    FakeFormScene()
        : FakeWindowSurface(Registro(this)), FakeControls(Registro(this)), FakeMessages(Registro(this)),
          FakeSettings(Registro(this)), FakeClock(Registro(this))
    {
    }
    FakeFormScene(const FakeFormScene&) = delete;
    FakeFormScene& operator=(const FakeFormScene&) = delete;

    // What the board shows now: the items drawn since its area was last filled anew.
    Scene Quadro() const
    {
        const auto& itens = Recorded().items;
        auto fundo = itens.end();
        for (auto i = itens.begin(); i != itens.end(); ++i)
            if (i->meaning.what == Shows::Quadro)
                fundo = i;
        Scene cena;
        if (fundo != itens.end())
            cena.items.assign(fundo, itens.end());
        return cena;
    }

private:
    static RegistroDeChamadas& Registro(FakeFormScene* todos) { return *todos; }
};
