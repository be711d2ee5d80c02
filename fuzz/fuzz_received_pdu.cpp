// Arbitrary datagrams as received SNMPv1/v2c messages: the library's message
// and PDU parser, then the adapter's conversion of the varbinds into values,
// then each value shown as the type codes the module uses. A reply the
// adapter accepts must show every value without a crash.
#include "SnmpAdapter.h"
#include "VnException.h"
#include "VnValueCodec.h"

#include <cstddef>
#include <cstdint>
#include <string>

static const uint32_t kTypes[] = {1, 2, 3, 4, 5, 6, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    VnSnmpReply reply;
    if (!VnDecodeCommunityMessage(data, size, reply)) return 0;
    for (const VnVarBind& vb : reply.varbinds) {
        for (uint32_t type : kTypes) {
            try {
                (void)ValueToText(type, nullptr, vb.value);
            } catch (const VnException&) {
            }
        }
    }
    return 0;
}
