#pragma once
// Turns a request's copy of the session settings into the target a PDU is
// sent to. Made afresh for every request sent.

#include "SnmpAdapter.h"

class VnSNMPRequest;

// Address and port, version, communities (read for GET and GET-NEXT, write
// for SET), SNMPv3 user and protocols, the request's timeout (hundredths of a
// second) and retries. An empty or unresolvable address raises
// "(VnSNMP++) Invalid IP Address or DNS name!" (-509).
VnSnmpTarget MakeTarget(const VnSNMPRequest& request);

// The octets of a context engine ID text: "0x" followed by hex digits gives
// those octets, any other text its own characters.
std::string ContextEngineIdOctets(const std::string& text);
