// Fingers and pens on the canvas as the mouse the program knows (web_library.js hands
// over their pointer events): a press held still is the right button, pressed and
// released there, and so is a tap of two fingers, at the first; one finger drags as the
// left button, and a tap is a left click. The left button goes down only once the
// finger moves or lifts, so that a press held still never starts a drag. A second
// finger tapped during a drag is the right button at the first, which turns the piece
// dragged. A pen is a finger that also moves the pointer while it hovers.
//
// A drag moves the piece by the pointer's moves made after it began, and it begins when
// the program takes the left press, at the end of its turn: the finger's moves wait
// until then, so that the piece goes as far as the finger.
mergeInto(LibraryManager.library, {
  $ZarTouch__deps: ['$ZarWeb'],
  $ZarTouch: {
    // How long a press is held still to be the right button, and how far a finger may
    // stray meanwhile (CSS pixels).
    holdMs: 500,
    slop: 8,
    // The contacts on the canvas by pointer id: where each came down and is now. Made
    // at the first: the library keeps only plain values here.
    contacts: null,
    first: null,
    // idle: nothing down; pending: one finger down, nothing decided; dragging: the left
    // button held; turning: a second finger down during a drag, a right click at its
    // lifting; held: the right button was given, the finger only moves the pointer;
    // tapping: two fingers down, a right click at their lifting; spoilt: what is down
    // means nothing.
    state: 'idle',
    secondMoved: false,
    firstAt: null,
    // Where the finger is while the program has not taken the left press yet.
    held: null,
    timer: null,
    signsShown: 0,

    onPointer: function(e) {
      if (!ZarTouch.contacts) ZarTouch.contacts = new Map();
      var at = {x: e.clientX, y: e.clientY};
      var contact = ZarTouch.contacts.get(e.pointerId);
      if (e.type === 'pointerdown') {
        ZarTouch.contacts.set(e.pointerId, {start: at, now: at});
        ZarTouch.down(e.pointerId, at);
      } else if (!contact) {
        // A pen hovering, or a finger this module has let go of.
        if (e.type === 'pointermove' && ZarTouch.contacts.size === 0 && e.pointerType === 'pen') {
          ZarWeb.point(at.x, at.y, 0);
        }
      } else if (e.type === 'pointermove') {
        contact.now = at;
        ZarTouch.moved(e.pointerId, contact);
      } else {
        contact.now = at;
        ZarTouch.contacts.delete(e.pointerId);
        ZarTouch.up(e.pointerId, contact, e.type === 'pointercancel');
      }
    },

    down: function(id, at) {
      if (ZarTouch.contacts.size === 1) {
        ZarTouch.first = id;
        ZarTouch.state = 'pending';
        ZarWeb.point(at.x, at.y, 0);
        ZarTouch.timer = setTimeout(ZarTouch.holdTaken, ZarTouch.holdMs);
        return;
      }
      ZarTouch.stopTimer();
      var state = ZarTouch.state, second = ZarTouch.contacts.size === 2;
      if (second && (state === 'pending' || state === 'dragging')) {
        ZarTouch.state = state === 'pending' ? 'tapping' : 'turning';
        ZarTouch.secondMoved = false;
      } else if (state !== 'dragging' && state !== 'turning') {
        // A drag goes on whatever more fingers do, so that its button comes up with it.
        ZarTouch.state = 'spoilt';
      }
    },

    moved: function(id, contact) {
      var strayed = ZarTouch.strayed(contact);
      if (id !== ZarTouch.first) {
        if (strayed) ZarTouch.secondMoved = true;
        return;
      }
      var state = ZarTouch.state;
      if (state === 'pending' && strayed) {
        ZarTouch.stopTimer();
        ZarTouch.state = 'dragging';
        ZarWeb.point(contact.start.x, contact.start.y, 1);
        ZarTouch.held = contact.now;
      } else if (ZarTouch.state === 'dragging' || ZarTouch.state === 'turning') {
        ZarTouch.held = contact.now;
        ZarTouch.dragTo();
      } else if (state === 'held') {
        ZarWeb.point(contact.now.x, contact.now.y, 0);
      } else if (state === 'tapping' && strayed) {
        ZarTouch.state = 'spoilt';
      }
    },

    up: function(id, contact, cancelled) {
      var state = ZarTouch.state;
      var first = ZarTouch.contacts.get(ZarTouch.first);
      if (id === ZarTouch.first) {
        ZarTouch.stopTimer();
        if (state === 'pending' && !cancelled) {
          ZarWeb.point(contact.start.x, contact.start.y, 1);
          ZarWeb.point(contact.start.x, contact.start.y, 0);
        } else if (state === 'dragging' || state === 'turning') {
          ZarTouch.held = null;
          ZarWeb.point(contact.now.x, contact.now.y, 0);
        }
        if (state === 'tapping') {
          // The right click waits for the second finger; it stands where the first was.
          ZarTouch.firstAt = contact.start;
        } else {
          ZarTouch.state = 'spoilt';
        }
      } else if (state === 'turning' && first && !cancelled && !ZarTouch.secondMoved) {
        ZarWeb.point(first.now.x, first.now.y, 3);
        ZarWeb.point(first.now.x, first.now.y, 1);
        ZarTouch.showSign(first.now);
        ZarTouch.state = 'dragging';
      } else if (state === 'turning') {
        ZarTouch.state = 'dragging';
      }
      if (ZarTouch.contacts.size > 0) return;
      if (ZarTouch.state === 'tapping' && !cancelled && !ZarTouch.secondMoved) {
        var at = first ? first.start : ZarTouch.firstAt;
        ZarTouch.rightClick(at);
      }
      ZarTouch.state = 'idle';
      ZarTouch.first = null;
    },

    // The finger's place, with the left button, once the program has taken the press.
    dragTo: function() {
      var at = ZarTouch.held;
      if (!at || ZarWeb.leftPressesWaiting() > 0) return;
      ZarTouch.held = null;
      ZarWeb.point(at.x, at.y, 1);
    },

    // The program waits: it may have taken the press since the finger last moved. The
    // move goes once the wait has begun, when the program can be woken.
    onWait: function() {
      if (ZarTouch.held) Promise.resolve().then(ZarTouch.dragTo);
    },

    holdTaken: function() {
      ZarTouch.timer = null;
      var contact = ZarTouch.contacts.get(ZarTouch.first);
      if (ZarTouch.state !== 'pending' || !contact) return;
      ZarTouch.state = 'held';
      ZarTouch.rightClick(contact.start);
    },

    rightClick: function(at) {
      ZarWeb.point(at.x, at.y, 2);
      ZarWeb.point(at.x, at.y, 0);
      ZarTouch.showSign(at);
    },

    strayed: function(contact) {
      return Math.hypot(contact.now.x - contact.start.x, contact.now.y - contact.start.y) > ZarTouch.slop;
    },

    stopTimer: function() {
      if (ZarTouch.timer !== null) clearTimeout(ZarTouch.timer);
      ZarTouch.timer = null;
    },

    // A ring that widens and fades where the right button was taken, on the page over the
    // canvas, never in the program's screen. It goes at the end of its animation.
    showSign: function(at) {
      var old = document.querySelector('.zar-touch-sign');
      if (old) old.remove();
      var sign = document.createElement('div');
      sign.className = 'zar-touch-sign';
      sign.style.left = at.x + 'px';
      sign.style.top = at.y + 'px';
      sign.addEventListener('animationend', function() { sign.remove(); });
      document.body.appendChild(sign);
      ZarTouch.signsShown++;
    },
  },
});
