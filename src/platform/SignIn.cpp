/*
 * Answers sign-in calls with results configured in public fields, counting the calls as it goes.
 * Each request copies its result at once and hands a completion to the object's
 * CompletionDelivery; the signed-in state changes when that completion runs, not when the request
 * is made.
 */
#include "platform/SignIn.h"

#include "platform/Log.h"

namespace engine {

std::shared_ptr<FakeSignIn> FakeSignIn::Unavailable(std::string service) {
  auto s = std::make_shared<FakeSignIn>(std::move(service));
  s->unavailable = true;
  return s;
}

void FakeSignIn::Authenticate(std::function<void(bool, const std::string&)> done) {
  ++authenticateCalls;
  // A copy, so changing `outcome` afterwards does not alter an answer already under way.
  Outcome result = outcome;
  if (unavailable) {
    Log::Debug(service_ + " is unavailable on this platform; sign-in refused");
    result = {false, "", "", ""};
  }
  delivery_.DeliverTo(this, [result, done = std::move(done)](FakeSignIn& me) {
    // State is set before `done` is called, so the callback can already read UserId() and
    // IdToken(). A failure clears the user of an earlier sign-in.
    me.authenticated_ = result.success;
    me.userId_ = result.success ? result.userId : "";
    // requestIdToken is read at delivery, unlike the outcome, which was fixed at the call.
    me.idToken_ = result.success && me.requestIdToken ? result.idToken : "";
    if (done) done(result.success, result.success ? result.userName : std::string());
  });
}

void FakeSignIn::SignOut() {
  ++signOutCalls;
  authenticated_ = false;
  userId_.clear();
  idToken_.clear();
}

const char* NameOf(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdaterequired:
      return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators. With no default case, compilers can warn when
  // a new enumerator lacks its name.
  return "UnavailableOther";
}

std::shared_ptr<FakeFirebaseAuth> FakeFirebaseAuth::Unavailable() {
  auto a = std::make_shared<FakeFirebaseAuth>();
  a->dependencyStatus = DependencyStatus::UnavailableOther;
  // Credentials can still be made in this form, as credentialAvailable stays true; it is the
  // sign-in that fails.
  a->signInResult = {TaskStatus::Faulted, "", "authentication is unavailable on this platform"};
  return a;
}

void FakeFirebaseAuth::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  ++dependencyChecks;
  DependencyStatus status = dependencyStatus;
  delivery_.DeliverTo(this, [status, done = std::move(done)](FakeFirebaseAuth&) {
    if (done) done(status);
  });
}

std::optional<Credential> FakeFirebaseAuth::GoogleCredential(const std::string& idToken,
                                                             const std::string& accessToken) {
  // The tokens are not examined: empty ones still give a credential while the flag is set.
  if (!credentialAvailable) return std::nullopt;
  return Credential{"google.com", idToken, accessToken};
}

void FakeFirebaseAuth::SignInWithCredential(const Credential& credential,
                                            std::function<void(const SignInResult&)> done) {
  ++credentialSignIns;
  // Recorded at the call, before the outcome is delivered. The credential has no influence on the
  // result.
  lastCredentialProvider = credential.provider;
  FinishSignIn(std::move(done));
}

void FakeFirebaseAuth::SignInAnonymously(std::function<void(const SignInResult&)> done) {
  ++anonymousSignIns;
  FinishSignIn(std::move(done));
}

// Shared end of both sign-in kinds, so they answer alike from signInResult.
void FakeFirebaseAuth::FinishSignIn(std::function<void(const SignInResult&)> done) {
  SignInResult result = signInResult;
  delivery_.DeliverTo(this, [result, done = std::move(done)](FakeFirebaseAuth& me) {
    // Unlike FakeSignIn, a failed or cancelled attempt leaves the earlier user signed in.
    if (result.status == TaskStatus::Succeeded) me.userId_ = result.userId;
    if (done) done(result);
  });
}

void FakeFirebaseAuth::SignOut() {
  ++signOuts;
  userId_.clear();
}

}  // namespace engine
