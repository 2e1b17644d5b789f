// Page addresses and window texts from outside: the portal check, the form and event texts
// built from them, the completion marker in a navigated address (narrow and wide), and the
// event sink of a page window with such addresses.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzBytes.h"
#include "features/WebCtrl.h"

namespace {

std::string Part(vdfuzz::Bytes& in) {
    const size_t n = in.Byte();
    std::string s;
    for (size_t i = 0; i < n && in.n; ++i) s += static_cast<char>(in.Byte());
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vdfuzz::Bytes in{data, size};
    const uint8_t flags = in.Byte();
    WebPortalConfig& c = GetWebPortalConfig();
    c = WebPortalConfig{};
    c.formField = Part(in);
    c.eventToken = Part(in);
    c.plainToken = Part(in);
    c.eventTrailer = Part(in);
    for (std::string& code : c.channelCodes) code = Part(in);
    c.portalHosts = {Part(in), "portal.example.test"};
    const std::string url = Part(in), account = Part(in), key = Part(in), name = Part(in), address = Part(in);
    const int service = 1009 + (flags & 15);
    volatile bool portal = IsPortalAddress(url);
    const std::string event = BuildWebEventText(service, static_cast<int8_t>(in.Byte()), name, flags >> 6, address,
                                                static_cast<int8_t>(in.Byte()));
    const std::string body = BuildWebFormBody((flags & 16) != 0, account, key, event);
    volatile size_t length = body.size() + event.size();
    // The marker test on the address as the browser hands it over: one unit per byte, and the
    // rest of the input as wide units.
    std::u16string wide(url.begin(), url.end());
    volatile bool narrowMarker = HasCashCompleteMarker(wide);
    std::u16string units;
    while (in.n >= 2) units += static_cast<char16_t>(in.U16());
    volatile bool wideMarker = HasCashCompleteMarker(units);
    CWebEventSink sink(0);
    sink.AddRef();
    sink.Invoke(250, &units);
    sink.Invoke(250, &wide);
    sink.Invoke(251, &wide);
    sink.Invoke(250, nullptr);
    (void)portal, (void)length, (void)narrowMarker, (void)wideMarker;
    c = WebPortalConfig{};
    return 0;
}

namespace {
void Put(std::vector<uint8_t>& out, const std::string& s) {
    out.push_back(static_cast<uint8_t>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
}
}  // namespace

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    struct Seed {
        uint8_t flags;
        std::string url, address;
        std::u16string navigated;
    } const seeds[] = {
        {0, "https://portal.example.test/mall", "10.0.0.1", u"https://portal.example.test/done?varduncashcomplete"},
        {16 | 3, "http://portal.example.test/", "255.255.255.255", u"https://x.test/" + std::u16string(60, u'q') + u"varduncashcomplete"},
        {0x40 | 16, "https://user@portal.example.test:1/", "1.2.3", u""},
    };
    for (const Seed& s : seeds) {
        std::vector<uint8_t> b{s.flags};
        for (const char* t : {"fld", "EVT", "PLN", "&tail", "AA", "BB", "CC", "DD", "EE", "FF", "other.test"}) Put(b, t);
        Put(b, s.url);
        Put(b, "account");
        Put(b, "key");
        Put(b, "Hero");
        Put(b, s.address);
        b.push_back(3);
        b.push_back(7);
        for (char16_t u : s.navigated) {
            b.push_back(static_cast<uint8_t>(u & 0xFF));
            b.push_back(static_cast<uint8_t>(u >> 8));
        }
        out->push_back(std::move(b));
    }
}
