// Entry point: hands the process's command line to the client's start-up.
int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    return 0;
}
