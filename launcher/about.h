#pragma once
// The usage-notes box: eight lines on how to use the launcher and the screen pen.

#include "platform/Platform.h"

class Taboutfrm : public TForm {
public:
    explicit Taboutfrm(TComponent* owner);

    TPanel* Panel1 = nullptr;
    TMemo* Memo1 = nullptr;

    void FormClose(TObject* Sender, TCloseAction& Action);

protected:
    void Bind(TFormBinder& b) override;
};

extern TWeak<Taboutfrm> aboutfrm;
