// The program block: start the application, create the launcher, run until it ends.

#include "launcher/main.h"

int main(int argc, char* argv[]) {
    TPlatform platform(argc, argv);
    Application->Initialize();
    Application->SetTitle("Inkvara");
    try {
        Application->CreateForm(mainfrm);
    } catch (const std::exception& e) {
        Application->ShowException(e);
        return 1;
    }
    Application->Run();
    return 0;
}
