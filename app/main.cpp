#include "app/LaunchOptions.h"
#include "app/Launcher.h"

int main(int argc, char** argv) {
    Larkspindle::LaunchOptions options;
    if (auto exitCode = Larkspindle::ParseCommandLine(argc, argv, options)) return *exitCode;
    return Larkspindle::Launch(options);
}
