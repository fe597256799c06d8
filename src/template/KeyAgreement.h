#pragma once
// Diffie-Hellman key agreement in the RFC 3526 1536-bit MODP group (group 5),
// for the "TGDHPKey", "TGDHSKey" and "TSDHSKey" conversions. Each camera
// session owns one: its key pair (each public value serves exactly one
// secret) and the secret agreed with the camera, which the pairing sends
// back scrambled. Not shared between threads.
#include <cstdint>
#include <memory>

#include "platform/core/Trace.h"

struct bignum_st; // libcrypto's BIGNUM

namespace orv {

constexpr int kDhPrimeBytes = 192;
constexpr int kDhSecretBytes = 256;

class KeyAgreement {
public:
    KeyAgreement();
    ~KeyAgreement();
    KeyAgreement(const KeyAgreement&) = delete;
    KeyAgreement& operator=(const KeyAgreement&) = delete;

    // Makes a fresh key pair and writes its public value big-endian, minimal
    // length (at most 192 bytes) into `publicKey`; `length` its byte count, 0
    // on failure.
    void GenerateDHPublicKey(uint8_t* publicKey, int& length);
    // The same with the given private exponent (big-endian) instead of a
    // random one: tests that check known values.
    void GenerateDHPublicKeyFromExponent(const uint8_t* exponent, int exponentLength, uint8_t* publicKey,
        int& length);

    // peerKey^x mod p with the held key pair, written big-endian minimal
    // length into `secret` (at least 192 bytes); `length` 0 when there was
    // nothing to compute with, -1 when the computation failed. Always
    // discards the pair.
    void GenerateDHSecreteKey(const uint8_t* peerKey, int peerLength, int& length, uint8_t* secret);

    // Discards the key pair if one is held.
    void Release();
    // Bit length of the held private exponent; 0 when no key pair is held.
    int HeldExponentBits() const;

    // The agreed secret, 256 bytes: what the camera's key gave (zeros before
    // that), scrambled in place each time it is sent.
    uint8_t* Secret() { return m_Secret; }
    const uint8_t* Secret() const { return m_Secret; }
    // A new pairing starts from zeros.
    void ForgetSecret();

    // Where the four trace lines go (standard output unless set).
    void SetTraceSink(TraceSink sink) { m_Trace = std::move(sink); }

    // For fuzzing only: every later key pair uses this exponent (big-endian,
    // at most 192 bytes) instead of a random one, so that a small exponent
    // makes each pair and secret cheap; a length of 0 goes back to random
    // exponents. Never used with a camera.
    void UseFixedExponent(const uint8_t* exponent, int exponentLength);

private:
    struct KeyPair;
    void Publish(bignum_st* x, uint8_t* publicKey, int& length);
    void Trace(std::string_view line) const;

    std::unique_ptr<KeyPair> m_Pair;
    uint8_t m_Secret[kDhSecretBytes] = {};
    uint8_t m_FixedExponent[kDhPrimeBytes] = {};
    int m_nFixedExponentLength = 0;
    TraceSink m_Trace = TraceToStdout;
};

} // namespace orv
