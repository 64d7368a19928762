// graphviz 2.42 keeps the text of its plugin configuration from every gvContext, and the font
// libraries beneath its text layout keep their caches until the process ends. Those are leaks
// of the libraries, not of the code under test, so a sanitizer build leaves them out of its
// report; a leak with none of these libraries on its stack is still reported.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libgvc.so\n"
           "leak:libgvplugin_pango.so\n"
           "leak:libfontconfig.so\n"
           "leak:libpango\n"
           "leak:libcairo.so\n";
}
