#include "launcher/about.h"

TWeak<Taboutfrm> aboutfrm;

Taboutfrm::Taboutfrm(TComponent* owner) : TForm(owner, "Taboutfrm", "about") {}

void Taboutfrm::Bind(TFormBinder& b) {
    b.Field("Panel1", Panel1);
    b.Field("Memo1", Memo1);
    b.Handler("FormClose", this, &Taboutfrm::FormClose);
}

void Taboutfrm::FormClose(TObject*, TCloseAction& Action) {
    // Edits made in the box go with it.
    Action = caFree;
}
