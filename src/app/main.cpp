// velmora: the dashboard for World versus World matches.
#include "app/KorvaneApp.h"

int main(int argc, char** argv) {
    velmora::CKorvaneApp app(argc, argv);
    return app.Run();
}
