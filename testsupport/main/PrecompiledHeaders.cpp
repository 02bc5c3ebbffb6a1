// Compiles the precompiled header that every test program reuses (see testsupport/CMakeLists.txt).
// A program rather than a library, so that it is compiled as position-independent executable
// code, as the test programs are; GCC refuses a header precompiled with other settings.
int main()
{
    return 0;
}
